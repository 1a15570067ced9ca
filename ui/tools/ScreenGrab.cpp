// Saves what an X display shows as a PNG, for the README's screenshot of
// the running application: tavra-screengrab OUTPUT.png [DELAY_MS]
// The display's empty (black) border around the windows is cut off.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// The smallest rectangle holding every pixel that is not the root window's black.
QRect ContentRect(const QImage& image)
{
    QRect content;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0)
                content |= QRect(x, y, 1, 1);
    return content;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tavra-screengrab OUTPUT.png [DELAY_MS]\n");
        return 2;
    }
    const int delay = arguments.size() > 2 ? arguments[2].toInt() : 0;
    int status = 1;
    QTimer::singleShot(delay, [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QImage shot = screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
        const QRect content = ContentRect(shot);
        if (!content.isEmpty() && shot.copy(content).save(arguments[1], "PNG"))
            status = 0;
        else
            std::fprintf(stderr, "tavra-screengrab: could not grab the screen into %s\n", qPrintable(arguments[1]));
        QCoreApplication::quit();
    });
    QGuiApplication::exec();
    return status;
}

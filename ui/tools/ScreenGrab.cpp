// Saves what an X display shows as a PNG, for the README's screenshot of
// the running application: tavra-screengrab OUTPUT.png [DELAY_MS]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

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
        if (screen != nullptr && screen->grabWindow(0).save(arguments[1], "PNG"))
            status = 0;
        else
            std::fprintf(stderr, "tavra-screengrab: could not grab the screen into %s\n", qPrintable(arguments[1]));
        QCoreApplication::quit();
    });
    QGuiApplication::exec();
    return status;
}

// The yardstick of the application's start-up: a Qt 6 Widgets window that
// says "painted" on its standard output at its first paint and ends.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class CFirstPaintWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawText(20, 20, QStringLiteral("0.1"));
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CFirstPaintWindow window;
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}

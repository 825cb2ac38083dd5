#include <QApplication>

#include "app/navigator.h"
#include "app/screen.h"
#include "app/screen_registry.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(numsys::programIcon());
    numsys::Navigator &navigator = numsys::Navigator::instance();
    numsys::registerScreens(navigator);
    navigator.show(numsys::ScreenId::Form1);
    return app.exec();
}

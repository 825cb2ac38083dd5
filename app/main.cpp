/*
 * Creates the Qt application, calls startProgram(), then runs the event loop.
 */
#include <QApplication>

#include "app/startup.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    numsys::startProgram();
    return app.exec();
}

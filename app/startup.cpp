/*
 * Readies the application object, then opens the first screen. Registration comes before the
 * navigator is asked for the title, because registerScreens is what tells it how to make one.
 */
#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QtDebug>

#include "app/navigator.h"
#include "app/screen.h"
#include "app/screen_registry.h"

namespace numsys {

namespace {

void installQtRussian()
{
    // The translator belongs to the application object and dies with it. QPointer then turns null
    // by itself, so a repeated call returns early only while the installed translator still lives.
    static QPointer<QTranslator> installed;
    if (installed)
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
        // The program still works; only Qt's own menus stay in English.
        qWarning("numsys: Qt's Russian texts (qtbase_ru.qm) are missing from %s",
                 qUtf8Printable(folder));
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace

void prepareApplication()
{
    installQtRussian();
    QApplication::setWindowIcon(programIcon());
}

void startProgram()
{
    prepareApplication();
    Navigator &navigator = Navigator::instance();
    registerScreens(navigator);
    navigator.show(ScreenId::Title);
}

} // namespace numsys

// Draws every screen of the program in its tested states to PNG files, headless:
//   numsys_screenshots OUT_DIR
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/controls.h"
#include "app/dialogs.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "tools/screenshot_scenes.h"

namespace numsys::tools {

namespace {

// Looks the control up by objectName at any depth. A missing one is reported on stderr and gives
// null, on which the helpers below do nothing and the scene plays on.
QWidget *find(QWidget *screen, const char *name)
{
    QWidget *w = screen ? screen->findChild<QWidget *>(QString::fromUtf8(name)) : nullptr;
    if (!w)
        std::fprintf(stderr, "no control %s on %s\n", name,
                     screen ? qPrintable(screen->objectName()) : "?");
    return w;
}

} // namespace

void pressLabel(QWidget *screen, const char *label)
{
    if (QWidget *w = find(screen, label)) {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
}

void clickButton(QWidget *screen, const char *button)
{
    if (QWidget *w = find(screen, button))
        QTest::mouseClick(w, Qt::LeftButton);
}

void hoverOver(QWidget *screen, const char *control)
{
    if (QWidget *w = find(screen, control))
        QTest::mouseMove(w, w->rect().center());
}

// Sends the text key by key, so the box's own key handling takes part, as it would not if the text
// were set. What the box already holds is not cleared.
void typeInto(QWidget *screen, const char *box, const QString &text)
{
    if (QWidget *w = find(screen, box)) {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
}

std::vector<Scene> leavingTheSecondPage(ScreenId test, std::function<QWidget *()> secondPage)
{
    // The lambdas hold secondPage by value because they are played after this function has
    // returned.
    return {
        {"after-finish",
         [secondPage] {
             QWidget *s = secondPage();
             pressLabel(s, "Label6");
             return s;
         }},
        {"back-after-continue",
         [test, secondPage] {
             QWidget *s = secondPage();
             clickButton(s, "Command1");
             // The window to draw is the one show gives back, not s, which was left by the click.
             return Navigator::instance().show(test);
         }},
    };
}

// Gives the name without an extension; main adds ".png".
QString sceneFile(ScreenId screen, const char *state)
{
    QString file = QString::fromLatin1(screenName(screen));
    if (state)
        file += QLatin1Char('-') + QString::fromLatin1(state);
    return file;
}

namespace {

struct Group {
    // The pointer is kept, not the text, so it must outlive the list, as a string literal does.
    const char *name;
    std::optional<ScreenId> screen; // whose objectName comes before each scene's state
    std::function<std::vector<Scene>()> scenes;
};

// A static inside the function is built on first use. Registrations run before main from several
// files in no fixed order, so a plain global list might not exist yet when the first one arrives.
std::vector<Group> &groups()
{
    static std::vector<Group> list;
    return list;
}

} // namespace

SceneRegistration::SceneRegistration(ScreenId screen, std::function<std::vector<Scene>()> scenes)
{
    // The scenes function is only stored here, as no QApplication exists yet; registeredScenes
    // calls it later.
    groups().push_back({screenName(screen), screen, std::move(scenes)});
}

SceneRegistration::SceneRegistration(const char *group, std::function<std::vector<Scene>()> scenes)
{
    groups().push_back({group, std::nullopt, std::move(scenes)});
}

std::vector<Scene> registeredScenes()
{
    auto list = groups();
    // Sorting by name makes the order independent of the order of registration. In ASCII a digit
    // comes before the letters and "~" after them, so "0 frame" is drawn first and "~ twice the
    // pixels" last.
    std::sort(list.begin(), list.end(),
              [](const Group &a, const Group &b) { return std::strcmp(a.name, b.name) < 0; });
    std::vector<Scene> scenes;
    for (const Group &group : list) {
        // Taken by value so that the name can be changed and the scene moved on. In a screen's
        // group "answered" becomes the objectName, a hyphen and "answered".
        for (Scene scene : group.scenes()) {
            if (group.screen)
                scene.file = sceneFile(*group.screen) + QLatin1Char('-') + scene.file;
            scenes.push_back(std::move(scene));
        }
    }
    return scenes;
}

namespace {

std::vector<Scene> frameScenes()
{
    Navigator &nav = Navigator::instance();
    // Reaches the contents by pressing the title's label. The scenes below copy this lambda, since
    // they outlive the function.
    auto contents = [&nav] {
        pressLabel(nav.show(ScreenId::Title), "Label31");
        return nav.existing(ScreenId::Contents);
    };
    std::vector<Scene> scenes{
        {sceneFile(ScreenId::Title), [&nav] { return nav.show(ScreenId::Title); }},
        {sceneFile(ScreenId::Title, "ok-hovered"),
         [&nav] {
             Screen *s = nav.show(ScreenId::Title);
             hoverOver(s, "Label31");
             return s;
         }},
        {sceneFile(ScreenId::Contents), contents},
        {sceneFile(ScreenId::Contents, "entries-hovered"),
         [contents] {
             QWidget *s = contents();
             hoverOver(s, "Label33");
             hoverOver(s, "Label38");
             return s;
         }},
        {sceneFile(ScreenId::Author),
         [contents, &nav] {
             pressLabel(contents(), "Label37");
             return nav.existing(ScreenId::Author);
         }},
    };
    // The three screens above have their scenes already; each other one gets its opening state
    // under the objectName alone, which keeps it apart from files that carry a state.
    for (ScreenId id : allScreenIds()) {
        if (id == ScreenId::Title || id == ScreenId::Contents || id == ScreenId::Author)
            continue;
        scenes.push_back({sceneFile(id), [&nav, id] { return nav.show(id); }});
    }
    return scenes;
}

// The frame's screens first, then every screen that has not registered scenes of its own
// in its opening state.
const SceneRegistration frame{"0 frame", frameScenes};

// A lesson and a test as a display of twice the pixel density shows them: the text and the
// pictures drawn with twice the pixels, the layout as at one.
std::vector<Scene> sharpScenes()
{
    Navigator &nav = Navigator::instance();
    return {
        {sceneFile(ScreenId::BaseToDecimal, "run-2x"),
         [&nav] {
             Screen *s = nav.show(ScreenId::BaseToDecimal);
             typeInto(s, "Text3", QStringLiteral("1A,8C"));
             typeInto(s, "Text5", QStringLiteral("16"));
             pressLabel(s, "Label31");
             return s;
         },
         2},
        {sceneFile(ScreenId::Test3, "2x"), [&nav] { return nav.show(ScreenId::Test3); }, 2},
    };
}

const SceneRegistration sharp{"~ twice the pixels", sharpScenes};

// The window as a display of the scene's pixel density would show it.
QPixmap draw(QWidget *window, int scale)
{
    if (scale == 1)
        return window->grab();
    // At scale 2 a window of 580 by 400 gets 1160 by 800 pixels. The ratio must be set before
    // rendering, so that painting still counts in 580 by 400 units.
    QPixmap pixmap(window->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::white);
    window->render(&pixmap);
    return pixmap;
}

} // namespace

} // namespace numsys::tools

int main(int argc, char **argv)
{
    // Both variables must be set before the QApplication is made, which reads them while starting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Fixes the default locale, so that number formats do not follow the machine's settings.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace numsys;
    Navigator &nav = Navigator::instance();
    // Must come before any scene is played, since scenes open screens by their id.
    registerScreens(nav);
    nav.setQuitHandler([] {});
    // Messages are answered at once: OK, and No to the close question.
    dialogs::setResponder([](const dialogs::Message &m) {
        return m.kind == dialogs::Kind::ExitConfirmation ? dialogs::Answer::No : dialogs::Answer::Ok;
    });
    const std::vector<tools::Scene> scenes = tools::registeredScenes();
    int failures = 0;
    for (const tools::Scene &scene : scenes) {
        QWidget *window = scene.play();
        // Lets pending layout and paint events run before the window is drawn.
        QApplication::processEvents();
        const QString path = out.filePath(scene.file + QStringLiteral(".png"));
        // A null window is caught before draw would use it. A failure is counted and the run goes
        // on, so one bad scene costs only its own picture and the exit code.
        if (!window || !tools::draw(window, scene.scale).save(path)) {
            std::fprintf(stderr, "could not draw %s\n", qPrintable(scene.file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        // Done after failed scenes too, so that the next starts afresh. The window pointer must
        // not be used after this.
        nav.destroyAll();
    }
    return failures == 0 ? 0 : 1;
}

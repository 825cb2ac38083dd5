#pragma once
// What a lesson screen does in one of its runs, worked out without the screen: an ordered
// list of actions that the screen plays one after the other, so that what shows when a
// message opens is exactly what the actions before it made.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numsys::lesson {

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb &) const = default;
};

struct ScreenAction {
    enum class Kind {
        Show,       // control becomes visible
        Hide,       // control becomes invisible
        Write,      // control's caption or box text becomes text
        Append,     // text is added at the end of the control's box text
        BackColor,  // the label's background becomes colour
        Step,       // a step message: text, title; the run goes on after OK
        InputError, // the input error message text; after OK the boxes are emptied in
                    // order and the run ends (it is always the last action)
    };
    Kind kind;
    std::u16string control; // none for the two messages
    std::u16string text;
    std::u16string title; // of a step message
    std::vector<std::u16string_view> boxesToEmpty; // of an input error; names the rules keep
    Rgb colour{};                                  // of BackColor

    bool operator==(const ScreenAction &) const = default;
};

using ScreenActions = std::vector<ScreenAction>;

inline ScreenAction show(std::u16string_view control)
{
    return {ScreenAction::Kind::Show, std::u16string(control), {}, {}, {}};
}

inline ScreenAction hide(std::u16string_view control)
{
    return {ScreenAction::Kind::Hide, std::u16string(control), {}, {}, {}};
}

inline ScreenAction write(std::u16string_view control, std::u16string text)
{
    return {ScreenAction::Kind::Write, std::u16string(control), std::move(text), {}, {}};
}

inline ScreenAction append(std::u16string_view control, std::u16string text)
{
    return {ScreenAction::Kind::Append, std::u16string(control), std::move(text), {}, {}};
}

inline ScreenAction backColor(std::u16string_view control, Rgb colour)
{
    return {ScreenAction::Kind::BackColor, std::u16string(control), {}, {}, {}, colour};
}

inline ScreenAction step(std::u16string_view text, std::u16string_view title)
{
    return {ScreenAction::Kind::Step, {}, std::u16string(text), std::u16string(title), {}};
}

inline ScreenAction inputError(std::u16string_view text,
                               std::vector<std::u16string_view> boxesToEmpty = {})
{
    return {ScreenAction::Kind::InputError, {}, std::u16string(text), {}, std::move(boxesToEmpty)};
}

// Builds a run's list in the order the screen plays it.
struct ActionList {
    ScreenActions actions;

    void show(std::u16string_view control) { actions.push_back(lesson::show(control)); }
    void hide(std::u16string_view control) { actions.push_back(lesson::hide(control)); }
    void write(std::u16string_view control, std::u16string text)
    {
        actions.push_back(lesson::write(control, std::move(text)));
    }
    void append(std::u16string_view control, std::u16string text)
    {
        actions.push_back(lesson::append(control, std::move(text)));
    }
    void backColor(std::u16string_view control, Rgb colour)
    {
        actions.push_back(lesson::backColor(control, colour));
    }
    // A cell filled in comes into view with its text.
    void writeAndShow(std::u16string_view control, std::u16string text)
    {
        write(control, std::move(text));
        show(control);
    }
    void step(std::u16string_view text, std::u16string_view title)
    {
        actions.push_back(lesson::step(text, title));
    }
    void inputError(std::u16string_view text, std::vector<std::u16string_view> boxesToEmpty = {})
    {
        actions.push_back(lesson::inputError(text, std::move(boxesToEmpty)));
    }
};

} // namespace numsys::lesson

#pragma once
// Places of a multiple-choice test's question rows, as plain data: the screens build their
// controls from it and the picture generator stands each option above its answer box.
#include <array>

namespace numsys {

// Left, top, width and height in twips.
struct TwipsPlace {
    int left, top, width, height;
};

// One answer box of a row; the row gives the top.
struct AnswerBoxPlace {
    int left, width, height;
    bool centred; // text alignment: centred or left
};

struct QuestionRowPlace {
    int top; // of the answer boxes and of the ok label
    std::array<AnswerBoxPlace, 4> boxes;
    int okLeft;
    int markTop;
};

// A question picture: the asset it shows (under :/assets/) and its picture box.
struct QuestionPicturePlace {
    const char *asset;
    TwipsPlace box;
    bool whiteGround = false; // picture box background where the picture does not reach
};

inline constexpr int kQuestionRows = 5;
inline constexpr int kOptions = 4;

} // namespace numsys

#pragma once
// "Тест N4": ten questions answered by typing, on two pages of five rows. Each row has one
// answer box and two hidden boxes with the expected answers of its two questions; a right
// answer shows the expected one. The example label shows and hides a worked solution.
#include <array>

#include "app/screen.h"
#include "knowledge_tests/test4_layout.h"

namespace numsys {

class ShortAnswerTestScreen : public Screen {
    Q_OBJECT
public:
    ShortAnswerTestScreen();

    // The test reset.
    void load() override;

private:
    void testReset();
    void answerRow(int row);
    void continueTest();
    void finish();
    void toggleExample();
    void back();

    void writeExpectedAnswers();
    void hideExpectedAnswers();
    void hideMarks();
    void openRows();
    void showPage(int page);

    TextBox *answerBox(int row) const { return boxes_[size_t(row - 1)][0]; }
    TextBox *expectedBox(int row, int page) const { return boxes_[size_t(row - 1)][size_t(page)]; }

    std::array<std::array<TextBox *, test4::kBoxesPerRow>, kQuestionRows> boxes_{};
    std::array<Label *, kQuestionRows> okLabels_{};
    std::array<Label *, kQuestionRows> marks_{};
    std::array<PictureBox *, kQuestionRows * test4::kPages> pictures_{};
    TextBox *counter_ = nullptr;
    TextBox *score_ = nullptr;
    TextBox *toggles_ = nullptr;
    PictureBox *example_ = nullptr;
    Label *continue_ = nullptr;
    Label *finish_ = nullptr;
};

} // namespace numsys

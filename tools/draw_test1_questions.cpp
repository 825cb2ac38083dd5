// The question pictures of "Тест N1": the question on the top line (two lines for
// question 5), the four options on the line below, each option starting right above the
// answer box that stands for it on the screen.
#include "knowledge_tests/test1_content.h"
#include "knowledge_tests/test1_layout.h"
#include "tools/drawings.h"
#include "tools/question_drawing.h"

namespace numsys::tools {

bool drawTest1Questions(const QDir &out)
{
    std::vector<QuestionText> questions = questionTexts(test1::kQuestions);
    questions[8].height = 90; // question 9 has a taller picture
    return drawQuestionPictures(test1::kPictures, &test1::kRows, questions, QuestionStyle{}, out);
}

namespace {
const DrawingRegistration registration{"test 1 questions", drawTest1Questions};
} // namespace

} // namespace numsys::tools

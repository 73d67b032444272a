/*
 * Puts typed answers to is_right_answer and checks that they are taken or refused. The bracketed
 * part of a question's text is its blank, and the value there is one answer among those that may
 * do: 2[+]2=4 also takes "*". The verdict depends on the equation that the typed answer completes,
 * so "3,50" passes for 3,5 and an empty result fails.
 */
#include "arithmetic/lesson/judge.h"

#include "arithmetic/questions.h"

namespace brindolet::vask {
namespace {

TEST(Judge, TakesWhateverMakesTheEquationTrue) {
    using enum QuestionKind;
    // In a whole quotient, [26]/4=6 takes 24 and 27, because 27/4 is 6,75 and drops to 6, while
    // 28/4 is already 7. Terms with a comma get no such allowance: 2,6/0,4 is 6,5, and 6 is wrong.
    const struct {
        QuestionKind kind;
        const char* question;
        std::vector<Text> right;
        std::vector<Text> wrong;
    } cases[] = {
        {result, "7*0,5=[3,5]", {"3,50", "03,5"}, {"35", "3", "3,51", ""}},
        {result, "2-7-1=[-6]", {"-6,0"}, {"6", "-"}},
        // Whole numbers may drop their remainder, and nothing else may.
        {result, "26/4=[6]", {"6,5", "6,"}, {"6,2", "6,25", "7"}},
        {result, "20/3=[6]", {"6"}, {"6,67", "-"}},
        {result, "1/4=[0,25]", {"0,250", "0"}, {"0,2"}},
        {result, "2,6/0,4=[6,5]", {"6,50"}, {"6"}},
        {missing_term, "[26]/4=6", {"24", "27"}, {"23", "28", "24,5", ""}},
        {missing_term, "26/[4]=6", {"4"}, {"5", "4,3"}},
        {missing_term, "[0,9]/0,3=3", {"0,90"}, {"1", "1,1"}},
        {missing_term, "13,8/[2,3]=6", {"2,3"}, {"2"}},
        {missing_term, "[8,1]/0,9=9", {"8,1"}, {"8,2", "9"}},
        {missing_term, "0,25/[0,5]=0,5", {"0,5"}, {"0,4", "0,3", "0"}},
        {missing_term, "[7]*0=0", {"3", "0"}, {""}},
        {missing_term, "0/[7]=0", {"3"}, {"0"}},
        {missing_term, "(2+[3])*4=20", {"3"}, {"5"}},
        {operation_sign, "2[+]2=4", {"*"}, {"-", "/"}},
        {operation_sign, "20[+]2=22", {"+"}, {"*"}},
        {operation_sign, "0,7[*]1=0,7", {"/"}, {"+"}},
        {operation_sign, "5[+]0=5", {"-"}, {"*", "/"}},
        {operation_sign, "9[/]2=4", {"/"}, {"+", "-", "*"}},
        {operation_sign, "0,66[+]0,34=1", {"+"}, {"/", "-", "*"}},
        {comparison, "12+7[<]25", {"<"}, {"=", ">"}},
        {comparison, "20/3[=]6", {"=", ">"}, {"<"}},
        {comparison, "20/3[<]7", {"<"}, {"=", ">"}},
        {comparison, "20/3[>]6,6", {">"}, {"=", "<"}},
        {comparison, "18/3[=]6", {"="}, {"<", ">"}},
        {comparison, "2,6/0,4[>]6", {">"}, {"=", "<"}},
    };
    for (const auto& [kind, text, right, wrong] : cases) {
        const Question question = question_from(kind, text);
        for (const Text& typed : right)
            EXPECT_TRUE(is_right_answer(question, typed)) << text << typed;
        for (const Text& typed : wrong)
            EXPECT_FALSE(is_right_answer(question, typed)) << text << typed;
    }
}

}  // namespace
}  // namespace brindolet::vask

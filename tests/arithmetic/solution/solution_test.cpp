/*
 * Checks how a question is explained to the pupil. Each example goes through work_out_solution,
 * and the method it chooses is turned by the matching describe overload into one line of plain
 * text, compared with the expected explanation. The examples are grouped by method: blocks, round
 * numbers and columns, tricks for special numbers, split or regrouped products, and expressions
 * worked in steps. The last tests look at the closing comparison and at the colours of the pieces.
 */
#include "arithmetic/solution/solution.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arithmetic/solution/examples.h"

namespace brindolet::vask {
namespace {

using enum Operation;
using enum ScaleIndex;
using test::question;
using test::text_of;

std::string describe(const CountingBlocks& blocks) {
    return std::to_string(blocks.count) + (blocks.kind == BlockKind::unit ? " blocks" : " bars") +
           " in rows of " + std::to_string(blocks.row_length) + ", " +
           std::to_string(blocks.first_term_count) + " white";
}

std::string describe(const ColumnLayout& layout) {
    return "columns " + layout.upper.text().bytes() + written_sign(layout.operation) +
           layout.lower.text().bytes() + "=" + layout.outcome.text().bytes();
}

// Heads come first, then each row after a bar, then the sum: 23*47 reads "x 40 7 | 20 800 140 | 3
// 120 21 | 800+140+120+21=1081".
std::string describe(const PartialProducts& table) {
    std::string text = "x";
    for (const Piece& head : table.column_heads) text += " " + head.text.bytes();
    for (const Line& row : table.rows) {
        text += " |";
        for (const Piece& cell : row) text += " " + cell.text.bytes();
    }
    return text + " | " + text_of(table.sum);
}

// Takes the methods that have no overload of their own and are made of lines, joined here with
// single spaces.
std::string describe(const auto& method) {
    std::string text;
    for (const Line& line : method.lines) text += (text.empty() ? "" : " ") + text_of(line);
    return text;
}

struct Example {
    Question question;
    std::string explanation;
};

void expect_explanations(const std::vector<Example>& examples) {
    for (const auto& [asked, explanation] : examples) {
        // The visit compiles only if every method has a describe, so a new kind of method needs
        // lines or an overload of its own.
        EXPECT_EQ(std::visit([](const auto& method) { return describe(method); },
                             work_out_solution(asked).method),
                  explanation)
            << asked.record.text.bytes();
    }
}

// The white blocks are the first planned term, which for 100-45 is the result, 55. 58/7=8 shows
// only 8x7=56 blocks, without the remainder of 2. With a factor that is a multiple of ten, bars
// take the place of blocks: 6*40 takes 24 bars.
TEST(Solution, SmallWholeNumbersAreCountedInBlocks) {
    expect_explanations({
        {question("7+8=15", addition, 7, 8), "15 blocks in rows of 10, 7 white"},
        {question("100-45=55", subtraction, 55, 45), "100 blocks in rows of 10, 55 white"},
        {question("2+3=5", addition, 20, 30, tenths, tenths), "5 blocks in rows of 10, 2 white"},
        {question("10*10=100", multiplication, 10, 10), "100 blocks in rows of 10, 10 white"},
        {question("58/7=8", division, 8, 7), "56 blocks in rows of 8, 8 white"},
        {question("6*40=240", multiplication, 6, 4, units, tens), "24 bars in rows of 6, 6 white"},
        {question("90*3=270", multiplication, 90, 3), "27 bars in rows of 9, 9 white"},
    });
}

// The second number is replaced by a round one and a correction: 58 becomes 60-2 beside 67, but
// 50+8 beside 60, which is already round. In a subtraction the correction changes sign, so
// 125-(60-2) goes on as 65+2. A second number that is already round, as in 67+50, goes to columns.
TEST(Solution, SumsGoByARoundNumberOrElseInColumns) {
    expect_explanations({
        {question("67+58=125", addition, 67, 58), "67+(60-2)=... (67+60)-2=... 127-2=125"},
        {question("67+55=122", addition, 67, 55), "67+(50+5)=... (67+50)+5=... 117+5=122"},
        {question("340+92=432", addition, 34, 92, tens),
         "340+(100-8)=... (340+100)-8=... 440-8=432"},
        {question("60+58=118", addition, 60, 58), "60+(50+8)=... (60+50)+8=... 110+8=118"},
        {question("125-58=67", subtraction, 67, 58), "125-(60-2)=... (125-60)+2=... 65+2=67"},
        {question("101-53=48", subtraction, 48, 53), "101-(50+3)=... (101-50)-3=... 51-3=48"},
        {question("2,5+1,8=4,3", addition, 25, 18, tenths, tenths),
         "2,5+(2-0,2)=... (2,5+2)-0,2=... 4,5-0,2=4,3"},
        {question("7+1,8=8,8", addition, 7, 18, units, tenths),
         "7+(1+0,8)=... (7+1)+0,8=... 8+0,8=8,8"},
        {question("67+50=117", addition, 67, 50), "columns 67+50=117"},
        {question("95+7=102", addition, 95, 7), "columns 95+7=102"},
        {question("5+0,47=5,47", addition, 5, 47, units, hundredths), "columns 5+0,47=5,47"},
        {question("5,47-0,47=5", subtraction, 5, 47, units, hundredths), "columns 5,47-0,47=5"},
        {question("1-0,47=0,53", subtraction, 53, 47, hundredths, hundredths),
         "columns 1-0,47=0,53"},
    });
}

// Multiplying by 4 or 8 doubles two or three times, and dividing by them halves as often. 93/4
// starts from 92, since the remainder of 1 is dropped before halving.
TEST(Solution, EachSpecialNumberHasItsTrick) {
    expect_explanations({
        {question("4*37=148", multiplication, 4, 37), "37+37=74 74+74=148"},
        {question("25*4=100", multiplication, 25, 4), "25+25=50 50+50=100"},
        {question("93/4=23", division, 23, 4), "92:2=46 46:2=23"},
        {question("11*8=88", multiplication, 11, 8), "11x2=22 22x2=44 44x2=88"},
        {question("104/8=13", division, 13, 8), "104:2=52 52:2=26 26:2=13"},
        {question("11*23=253", multiplication, 11, 23), "(23x10)+23... 230+23=253"},
        {question("1,5*12=18", multiplication, 15, 12, tenths), "12x1=12 12:2=6 12+6=18"},
        {question("25*5=125", multiplication, 25, 5), "(25x10):2... 250:2=125"},
        {question("0,25/0,5=0,5", division, 5, 5, tenths, tenths), "(0,25:1)x2... 0,25x2=0,5"},
        {question("25*36=900", multiplication, 25, 36), "(36x100):4=... 3600:4=900"},
        {question("900/25=36", division, 36, 25), "(900:100)x4=... 9x4=36"},
    });
}

// The split gives a table of partial products, 23*47 being cut into 20+3 and 40+7. A division
// without a trick is explained through its product, so 44/11=4 ends with 40+4=44.
TEST(Solution, OtherProductsAreSplitOrRegrouped) {
    expect_explanations({
        {question("23*47=1081", multiplication, 23, 47),
         "x 40 7 | 20 800 140 | 3 120 21 | 800+140+120+21=1081"},
        {question("2,3*0,4=0,92", multiplication, 23, 4, tenths, tenths),
         "x 0,4 | 2 0,8 | 0,3 0,12 | 0,8+0,12=0,92"},
        // The tricks are for divisors only, and none divides by 11.
        {question("44/11=4", division, 4, 11), "x 10 1 | 4 40 4 | 40+4=44"},
        {question("50*40=2000", multiplication, 5, 4, tens, tens),
         "5x10x4x10=... 5x4x10x10=... 20x100=2000"},
        {question("0,1*7=0,7", multiplication, 1, 7, tenths), "0,1x7=... 7x0,1=... 7x0,1=0,7"},
        {question("2,4/0,3=8", division, 8, 3, units, tenths),
         "24x0,1:(3x0,1)=... 24:3x0,1:0,1=... 8x1=8"},
    });
}

// A negative intermediate result gets brackets after a minus sign, as in 5-(-15), but none at the
// head of a line, as in -5x3.
TEST(Solution, ExpressionsAreWorkedStepByStep) {
    expect_explanations({
        {question("(2+3)*4=20", expression), "2+3=5 5x4=20"},
        {question("2*3+4-1=9", expression), "2x3=6 6+4-1=9"},
        {question("5-(2-7)*3=20", expression), "2-7=-5 -5x3=-15 5-(-15)=20"},
        {question("5-(2-7)=10", expression), "2-7=-5 5-(-5)=10"},
    });
}

// For 26/4<9 the left side is given as 6, the quotient without its remainder, and not as 6.5. For
// an ordinary result the line is empty.
TEST(Solution, OnlyAComparisonEndsWithTheValueOfItsLeftSide) {
    const std::vector<Example> examples{
        {question("5*40>150", multiplication, 5, 40), "200>150"},
        {question("26/4<9", division, 6, 4), "6<9"},
        {question("1+0,25<1,26", addition, 1, 25, units, hundredths), "1,25<1,26"},
        {question("2-3*4<-7", expression), "-10<-7"},
        {question("7+8=15", addition, 7, 8), ""},
    };
    for (const auto& [asked, line] : examples) {
        EXPECT_EQ(text_of(work_out_solution(asked).comparison), line);
    }
}

// One letter for each character.
std::string colours_of(const Line& line) {
    // at() throws for a colour missing from this map, so a piece in an unexpected colour cannot
    // pass unnoticed.
    const std::map<Colour, char> initials{{Colour::blue, 'b'},
                                          {Colour::red, 'r'},
                                          {Colour::white, 'w'},
                                          {Colour::yellow, 'y'},
                                          {Colour::light_cyan, 'c'}};
    std::string letters;
    for (const Piece& piece : line) letters.append(piece.text.length(), initials.at(piece.colour));
    return letters;
}

TEST(Solution, ColoursTellTermsSignsAndResultsApart) {
    // Kept in a variable because lines_of returns a pointer into its method. The question must be
    // one explained in lines, as the pointer is null otherwise.
    const WorkedSolution sum = work_out_solution(question("67+58<130", addition, 67, 58));
    EXPECT_EQ(colours_of(sum.question), "bbwrrwccc");
    EXPECT_EQ(colours_of(test::lines_of(sum.method)->front()), "bbwwrrwrwwccc");
    // The line is "127-2=125": 127, carried over from the step before, is yellow, and the 2 keeps
    // the red of the second term it came from.
    EXPECT_EQ(colours_of(test::lines_of(sum.method)->back()), "yyywrwccc");
    EXPECT_EQ(colours_of(sum.comparison), "yyywccc");

    const WorkedSolution steps = work_out_solution(question("2-3*4=-10", expression));
    EXPECT_EQ(text_of(steps.question), "2-3x4=-10");
    // The minus of -10 belongs to the number and takes its colour, while the minus between terms
    // is white.
    EXPECT_EQ(colours_of(steps.question), "bwbwbwccc");
    EXPECT_EQ(colours_of(test::lines_of(steps.method)->front()), "bwbwyy");
    // In "2-12=-10" the 12 is blue like any term, though it was yellow as the result of the first
    // line.
    EXPECT_EQ(colours_of(test::lines_of(steps.method)->back()), "bwbbwccc");
}

}  // namespace
}  // namespace brindolet::vask

/*
 * Types strings of keys into apply_entry_token, one key at a time, and compares the last effect
 * with a table. The line that one key returns is handed in again with the next, so a case plays a
 * whole stretch of typing. An empty optional stands for a free expression, while a Blank restricts
 * the keys to one kind of answer.
 */
#include "arithmetic/keypad/entry_rules.h"

#include "arithmetic/questions.h"

namespace brindolet::vask {
namespace {

// In `keys`, "\b" is DEL and "\r" is OK.
struct Typing {
    const char* keys;
    const char* line;
    bool ends_entry = false;
    const char* complaint = "";
};

void expect_typing(const std::optional<Blank>& blank, std::initializer_list<Typing> cases) {
    for (const Typing& typing : cases) {
        // Only the line passes from key to key. `ends_entry` and `complaint` are replaced each
        // time, so a case sees those of its last key.
        KeyEffect effect;
        for (const char key : Text(typing.keys))
            effect = apply_entry_token(blank, effect.line, key);
        EXPECT_EQ(effect.line, typing.line) << typing.keys;
        EXPECT_EQ(effect.ends_entry, typing.ends_entry) << typing.keys;
        EXPECT_EQ(effect.complaint, typing.complaint) << typing.keys;
    }
}

Blank blank(QuestionKind kind, const std::string& text, bool positive_answers = true) {
    return blank_of(question_from(kind, text), positive_answers);
}

TEST(EntryRules, AFreeExpressionIsAlwaysWellFormed) {
    expect_typing(std::nullopt, {
                                    {"2+1,5\b\b\r", "2+1=", true},
                                    {"*/),<-5", "-5"},
                                    {"2(+)*3", "2+3"},
                                    {"((((-1)2(", "(((1)"},
                                    {"1,,2,3+4,(5", "1,23+4,5"},
                                    {"1,2+\b,", "1,2"},
                                    {"12345678", "1234567", false, "7 signes maximum !"},
                                    {"123456,7", "123456,", false, "7 signes maximum !"},
                                    {"1234567,", "1234567"},
                                    {"1234567+1234567+123", "1234567+1234567+1"},
                                    {"12\r", "12"},
                                    {"(1+2\r", "(1+2", false, "Fermez la parenthèse !"},
                                    {"(1+2)\b\r", "(1+2", false, "Fermez la parenthèse !"},
                                    {"1+2,\r", "1+2,", false, "Achevez votre expression !"},
                                });
}

TEST(EntryRules, ABlankTakesOnlyItsKindOfAnswer) {
    using enum QuestionKind;
    expect_typing(blank(result, "7*8=[56]"),
                  {{"123456,", "12345"}, {"-(+<,5,,0\r", "5,0", true}, {"5\b\b\r", ""}});
    expect_typing(blank(result, "2-7-1=[-6]", false), {{"--6-\r", "-6", true}});
    // The blank holds two digits, so in "123" the 3 takes the place of the 2 and leaves "13". DEL
    // makes room again: "12", then "1", then "14".
    expect_typing(blank(missing_term, "[12]+1=13", false), {{"123", "13"}, {"-12\b4", "14"}});
    expect_typing(blank(operation_sign, "6[/]2=3"), {{"5(<", ""}, {"*/\r", "/", true}});
    // OK on an empty comparison stands for "=", and ">" ends the entry without OK.
    expect_typing(blank(comparison, "6+2[<]9"), {{"5+", ""}, {"\r", "=", true}, {">", ">", true}});
}

}  // namespace
}  // namespace brindolet::vask

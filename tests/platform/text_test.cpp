/*
 * Checks the conversion between UTF-8 and the one-byte code page in both directions, then the
 * words that stand for keys.
 */
#include "platform/text.h"

#include "support/session.h"

namespace brindolet {
namespace {

TEST(Text, HoldsOneCodePageByteForEachCharacter) {
    EXPECT_EQ(Text("çéèâêëàïîôûù°│─").bytes(),
              "\x87\x82\x8A\x83\x88\x89\x85\x8B\x8C\x93\x96\x97\xF8\xB3\xC4");
    for (int code = 1; code < 256; ++code) {
        const Text text = Text::repeated(static_cast<char>(code), 1);
        EXPECT_EQ(Text(text.to_utf8()), text) << code;
    }
}

TEST(Text, LeavesOutWhatTheCodePageLacksAndBrokenSequences) {
    EXPECT_EQ(Text("cœur €1 😀"), "cur 1 ");
    // The literal is split because \xC3b would read as one escape. The b after the cut-off
    // sequence must survive.
    EXPECT_EQ(Text("a\xC3"
                   "b\x80\xE0\x80\xAF\xE2\x94"),
              "ab");
}

TEST(Keys, CarryTheirScanCodes) {
    EXPECT_EQ(key_word(Key::escape), 0x011B);
    EXPECT_EQ(key_word(Key::backspace), 0x0E08);
    // Ctrl+H shares character 8 with backspace; only the scan code in the high byte differs.
    EXPECT_EQ(ctrl_key_word('H'), 0x2308);
    EXPECT_EQ(key_word('7'), 0x0837);
    EXPECT_EQ(key_of(alt_key_word('d')), Key::alt_d);
}

}  // namespace
}  // namespace brindolet

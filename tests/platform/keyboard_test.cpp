#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace brindolet::keyboard {
namespace {

void click_close_button() {
    receive({.kind = host::Input::Kind::close}, 0);
}

// A question asked while another one already ignores the close button must not, as it ends, let a
// click answer the outer one.
TEST(CloseRequestsIgnored, PutsBackWhatItFound) {
    {
        const CloseRequestsIgnored outer;
        {
            const CloseRequestsIgnored inner;
            click_close_button();
            EXPECT_FALSE(close_requested());
        }
        click_close_button();
        EXPECT_FALSE(close_requested());
        repeat_close_request();
        EXPECT_FALSE(close_requested());
    }
    click_close_button();
    EXPECT_TRUE(close_requested());
    const CloseRequestsIgnored withdrawn;
    EXPECT_FALSE(close_requested());
}

}  // namespace
}  // namespace brindolet::keyboard

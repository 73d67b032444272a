#include "platform/files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/printer.h"
#include "support/session.h"

namespace brindolet {
namespace {

using test::program_folder;
using test::read_file;
using test::write_file;

TEST(Files, NamesMatchWhateverTheirCaseOrSeparator) {
    create_directory(program_folder() / "Données de la classe");
    write_file(program_folder() / "Données de la classe/cm2.zep", Bytes{1, 2});
    const Path typed = typed_path("DONNéES DE LA CLASSE\\CM2.ZEP");
    EXPECT_EQ(File(program_folder() / typed, Access::read_write_create, Sharing::unrestricted)
                  .read_up_to(9),
              (Bytes{1, 2}));
    EXPECT_TRUE(remove_file(program_folder() / typed));
    EXPECT_EQ(File(program_folder() / typed, Access::read, Sharing::unrestricted).error(),
              OpenError::missing);
    EXPECT_FALSE(File(program_folder(), Access::read, Sharing::unrestricted).is_open());
}

TEST(Files, SharingModesHoldAgainstOtherProcessesAlsoAcrossARewrite) {
    const Path path = program_folder() / "A.RZE";
    const auto others_get = [&](Sharing sharing, OpenError expected) {
        test::in_own_process(
            [&] { EXPECT_EQ(File(path, Access::read_write, sharing).error(), expected); });
    };
    {
        File file(path, Access::read_write_create, Sharing::deny_all);
        others_get(Sharing::deny_write, OpenError::busy);
        ASSERT_TRUE(file.rewrite(Bytes{7}, File::Tail::cut));
        others_get(Sharing::deny_all, OpenError::busy);
    }
    const File reader(path, Access::read, Sharing::deny_write);
    others_get(Sharing::deny_write, OpenError::none);
    others_get(Sharing::deny_all, OpenError::busy);
}

TEST(Files, ARewriteKeepsOrCutsTheTailAndKeepsTheRights) {
    namespace fs = std::filesystem;
    const Path path = program_folder() / "A.ZEP";
    write_file(path, Bytes{1, 2, 3, 4});
    permissions(path, fs::perms(0664));
    File file(path, Access::read_write, Sharing::unrestricted);
    EXPECT_TRUE(file.rewrite(Bytes{8, 9}, File::Tail::keep));
    EXPECT_EQ(read_file(path), (Bytes{8, 9, 3, 4}));
    EXPECT_TRUE(file.rewrite(Bytes{5}, File::Tail::cut));
    EXPECT_EQ(read_file(path), Bytes{5});
    EXPECT_EQ(status(path).permissions(), fs::perms(0664));
}

// A limit on the size of files stands for a disk that fills up in the middle of the write.
void expect_full_disk_leaves_file_whole(const Path& path) {
    static std::optional<CriticalError> reported;
    set_critical_error_handler([](CriticalError error, Device) { reported = error; });
    File file(path, Access::read_write, Sharing::deny_all);
    ASSERT_TRUE(file.rewrite(Bytes(50, 1), File::Tail::cut));

    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tight{100, former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = file.rewrite(Bytes(200, 2), File::Tail::cut);
    setrlimit(RLIMIT_FSIZE, &former);

    EXPECT_FALSE(written);
    EXPECT_EQ(reported, CriticalError::write_fault);
    EXPECT_EQ(read_file(path), Bytes(50, 1));
}

TEST(Files, AFullDiskIsACriticalErrorAndLeavesTheFileAsItWas) {
    write_file(program_folder() / "A.RZE", {});
    const std::size_t files_before = list_directory(program_folder()).size();
    expect_full_disk_leaves_file_whole(program_folder() / "A.RZE");
    EXPECT_EQ(list_directory(program_folder()).size(), files_before);
}

// As for a pupil who may write the class's files but owns neither them nor their folder.
TEST(Files, AFileThatCannotBeReplacedIsRewrittenInPlaceJustAsSafely) {
    using std::filesystem::perms;
    constexpr uid_t NOBODY = 65534;
    const Path path = program_folder() / "A.RZE";
    write_file(path, {});
    permissions(path, perms(0666));
    permissions(program_folder(), perms(0555));
    test::in_own_process([&] {
        ASSERT_TRUE(geteuid() != 0 || seteuid(NOBODY) == 0);
        expect_full_disk_leaves_file_whole(path);
    });
    permissions(program_folder(), perms::owner_all);
}

TEST(Printer, GetsUtf8WithBothLineEndCharacters) {
    EXPECT_TRUE(print_lines(std::array<Text, 2>{" N°: Mèche", ""}));
    EXPECT_EQ(test::world().printed, " N°: Mèche\r\n\r\n");
}

}  // namespace
}  // namespace brindolet

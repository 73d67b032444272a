/*
 * Checks how files are opened, shared and saved in a real folder, often with a second process in
 * the part of another user or of a save that dies. A save, as the tests follow it, writes a copy
 * beside the file, syncs it, lets it take the file's name and then syncs the folder; where the
 * folder forbids a copy, it writes in place. The hooks on fsync and fchown let a test watch that
 * order or stop a save in the middle. Tests that tighten the folder's rights put them back, as
 * later steps need to write there.
 */
#include "platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/printer.h"
#include "support/session.h"

// The linker routes these two calls through here, so that a test can follow a save step by step, or
// stop it at a step.
std::function<void(int)> on_fsync;
// An empty hook changes nothing. A hook that is set runs before the real call, so a process
// stopped in it has not yet synced or changed the owner.
std::function<void()> on_fchown;

extern "C" {
int __real_fsync(int descriptor);
int __wrap_fsync(int descriptor) {
    if (on_fsync) on_fsync(descriptor);
    return __real_fsync(descriptor);
}
int __real_fchown(int descriptor, uid_t owner, gid_t group);
int __wrap_fchown(int descriptor, uid_t owner, gid_t group) {
    if (on_fchown) on_fchown();
    return __real_fchown(descriptor, owner, group);
}
}

namespace brindolet {
namespace {

using test::program_folder;
using test::read_file;
using test::write_file;

TEST(Files, NamesMatchWhateverTheirCaseOrSeparator) {
    create_directory(program_folder() / "Données de la classe");
    write_file(program_folder() / "Données de la classe/cm2.zep", Bytes{1, 2});
    // Differs from the stored name in case and separator. read_write_create would make a new,
    // empty file if the name did not match, so reading 1, 2 proves that the old one was found.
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
    write_file(path, {});
    {
        File file(path, Access::read_write, Sharing::deny_all);
        others_get(Sharing::deny_write, OpenError::busy);
        // The rewrite may put a new file under the name, and the claim of deny_all has to hold on
        // that one too.
        ASSERT_TRUE(file.rewrite(Bytes{7}, File::Tail::cut));
        others_get(Sharing::deny_all, OpenError::busy);
    }
    // A reader under deny_write lets in another process that also asks for deny_write, even to
    // write, but not one that wants the file for itself.
    const File reader(path, Access::read, Sharing::deny_write);
    others_get(Sharing::deny_write, OpenError::none);
    others_get(Sharing::deny_all, OpenError::busy);
}

// Another process finds no file, or a whole one.
TEST(Files, AFileToBeCreatedOnlyTakesItsNameOnceWritten) {
    const Path path = program_folder() / "A.ZEP";
    const auto others_find = [&] {
        return File(path, Access::read, Sharing::unrestricted).read_up_to(9).value_or(Bytes{9});
    };
    const auto folder_size = [] { return list_directory(program_folder()).size(); };
    const std::size_t empty_folder = folder_size();

    { const File dropped(path, Access::read_write_create, Sharing::unrestricted); }
    EXPECT_EQ(folder_size(), empty_folder);

    File file(path, Access::read_write_create, Sharing::deny_all);
    ASSERT_TRUE(file.is_open());
    EXPECT_EQ(file.read_up_to(9), Bytes{});
    EXPECT_EQ(others_find(), Bytes{9});
    // Opened before the first rewrite, so late too starts out as the one that is to create the
    // file.
    File late(path, Access::read_write_create, Sharing::deny_all);
    ASSERT_TRUE(file.rewrite(Bytes{1, 2}, File::Tail::keep));
    EXPECT_EQ(others_find(), (Bytes{1, 2}));
    EXPECT_EQ(File(path, Access::read_write, Sharing::deny_write).error(), OpenError::busy);

    // The late one does not cover it, and is told that the file is now somebody else's.
    EXPECT_FALSE(late.rewrite(Bytes{3}, File::Tail::cut));
    EXPECT_FALSE(late.is_open());
    EXPECT_EQ(late.error(), OpenError::busy);
    EXPECT_EQ(read_file(path), (Bytes{1, 2}));
    EXPECT_EQ(folder_size(), empty_folder + 1);
    EXPECT_TRUE(file.rewrite(Bytes{4}, File::Tail::cut));
    EXPECT_EQ(read_file(path), Bytes{4});
}

// As for a pupil's account, which owns neither the files nor the folder.
TEST(Files, WhatCanBeRewrittenIsToldWithoutATraceInTheFolder) {
    using std::filesystem::perms;
    struct Case {
        perms folder;
        std::optional<perms> file;  // none: there is no file
        bool rewritable;
    };
    const Path path = program_folder() / "A.RZE";
    // An existing file is judged by its own rights, whatever the folder allows: 0444 is refused
    // even where a new file could take its place, and 0666 passes in a closed folder. With no file
    // the folder decides.
    for (const auto& [folder, file, rewritable] :
         {Case{perms(0777), perms(0444), false}, Case{perms(0555), perms(0666), true},
          Case{perms(0555), perms(0444), false}, Case{perms(0777), std::nullopt, true},
          Case{perms(0555), std::nullopt, false}}) {
        if (file) {
            write_file(path, Bytes{1});
            permissions(path, *file);
        }
        permissions(program_folder(), folder);
        const std::size_t files_before = list_directory(program_folder()).size();
        // Root passes over these rights, so an unprivileged user has to ask, in a process of its
        // own since the test needs its rights back.
        test::in_own_process([&] {
            test::become_unprivileged_user();
            EXPECT_EQ(can_be_rewritten(path), rewritable)
                << "folder " << static_cast<int>(folder) << ", file "
                << (file ? static_cast<int>(*file) : -1);
        });
        EXPECT_EQ(list_directory(program_folder()).size(), files_before);
        permissions(program_folder(), perms::owner_all);
        std::filesystem::remove(path);
    }
    EXPECT_FALSE(can_be_rewritten(program_folder()));
}

TEST(Files, ARewriteKeepsOrCutsTheTailAndKeepsTheRights) {
    namespace fs = std::filesystem;
    const Path path = program_folder() / "A.ZEP";
    write_file(path, Bytes{1, 2, 3, 4});
    // A new file has its rights cut by the umask, to 0644 with the usual 022, so 0664 shows that
    // the rewrite gives the old rights back.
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
    // Static because the handler is a lambda without a capture, which can reach no ordinary local
    // variable.
    static std::optional<CriticalError> reported;
    set_critical_error_handler([](CriticalError error, Device) { reported = error; });
    File file(path, Access::read_write, Sharing::deny_all);
    ASSERT_TRUE(file.rewrite(Bytes(50, 1), File::Tail::cut));

    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // Going over the limit would by default end the process with this signal; once it is ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The 50 bytes already saved fit under 100 and the 200 new ones do not, so the write breaks
    // off part of the way. The hard limit is kept, as an ordinary process that lowers it cannot
    // raise it again.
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
    // The folder now takes no new file, so no copy can be made beside the old one and the save has
    // to write in place.
    permissions(program_folder(), perms(0555));
    test::in_own_process([&] {
        // Only the child gives up root, which would pass over the folder's rights.
        ASSERT_TRUE(geteuid() != 0 || seteuid(NOBODY) == 0);
        expect_full_disk_leaves_file_whole(path);
    });
    permissions(program_folder(), perms::owner_all);
}

TEST(Files, ARewriteIsOnTheDiskBeforeItIsReportedDone) {
    const Path path = program_folder() / "A.RZE";
    write_file(path, Bytes{1});
    struct stat folder {};
    stat(program_folder().c_str(), &folder);
    struct Sync {
        bool of_folder;
        bool file_is_new;
    };
    std::vector<Sync> syncs;
    on_fsync = [&](int descriptor) {
        struct stat synced {};
        fstat(descriptor, &synced);
        syncs.push_back({synced.st_ino == folder.st_ino, read_file(path) == Bytes{2}});
    };
    ASSERT_TRUE(File(path, Access::read_write, Sharing::unrestricted).rewrite(Bytes{2}, {}));
    // The hook refers to locals of this test and must not be called once they are gone.
    on_fsync = nullptr;

    // The new content before it takes the file's name, then the folder that gives it the name.
    const auto content = std::ranges::find_if(syncs, [](Sync s) { return !s.of_folder; });
    EXPECT_TRUE(content != syncs.end() && !content->file_is_new);
    EXPECT_TRUE(std::ranges::any_of(content, syncs.end(),
                                    [](Sync s) { return s.of_folder && s.file_is_new; }));
}

std::vector<Path> copies_in_folder() {
    std::vector<Path> copies;
    for (const DirectoryEntry& entry : list_directory(program_folder())) {
        if (entry.name.starts_with(".brindolet-")) copies.push_back(program_folder() / entry.name);
    }
    std::ranges::sort(copies);
    return copies;
}

enum class Step { copy_made, copy_written };

// A save that another process runs until `step`, where it gets `signal`.
pid_t save_stopped_at(Step step, int signal, const Path& path) {
    // The hooks are set in the child alone, so the test's own saves run through. _exit ends a
    // child that was not stopped without running the test program's exit work a second time.
    const pid_t save = fork();
    if (save == 0) {
        if (step == Step::copy_made) on_fchown = [signal] { raise(signal); };
        if (step == Step::copy_written) on_fsync = [signal](int) { raise(signal); };
        File(path, Access::read_write, Sharing::unrestricted).rewrite(Bytes{2}, File::Tail::cut);
        _exit(EXIT_FAILURE);
    }
    // WUNTRACED lets the wait end for a stopped child as well as a dead one. A killed child is
    // reaped here, so its number must not be signalled later.
    waitpid(save, nullptr, WUNTRACED);
    return save;
}

// A process that ends when the test does, whatever the test has come to, if not before.
struct KilledAtEnd {
    pid_t process;
    void end() {
        // kill with 0 or a negative number can reach whole groups of processes, so a failed fork
        // or a second end() must not get that far.
        if (process <= 0) return;
        kill(process, SIGKILL);
        waitpid(std::exchange(process, 0), nullptr, 0);
    }
    ~KilledAtEnd() { end(); }
};

TEST(Files, ARewriteClearsTheCopiesLeftByDeadSavesButNotThoseOfLiveOnes) {
    using std::filesystem::perms;
    const Path path = program_folder() / "A.RZE";
    write_file(path, Bytes{1});
    permissions(path, perms(0664));
    const auto rewrite = [&](std::uint8_t content) {
        return File(path, Access::read_write, Sharing::unrestricted)
            .rewrite(Bytes{content}, File::Tail::cut);
    };

    // Stopped while it writes its copy.
    KilledAtEnd live{save_stopped_at(Step::copy_written, SIGSTOP, path)};
    const std::vector<Path> live_copy = copies_in_folder();
    ASSERT_EQ(live_copy.size(), 1U);

    // Killed as soon as its copy exists, before the copy has been given the file's owner and
    // rights. It has not taken the other save's copy for a leftover.
    save_stopped_at(Step::copy_made, SIGKILL, path);
    std::vector<Path> copies = copies_in_folder();
    ASSERT_EQ(copies.size(), 2U);
    const Path dead_copy = copies[0] == live_copy[0] ? copies[1] : copies[0];
    // umask can only be read by setting it, so it is put back at once.
    const mode_t umask_bits = umask(0);
    umask(umask_bits);
    EXPECT_EQ(status(dead_copy).permissions(), perms(0664 & ~umask_bits));

    // The live save is stopped, not ended, so its copy has to stay. Once end() has killed and
    // reaped it, the next rewrite clears that copy too.
    ASSERT_TRUE(rewrite(3));
    EXPECT_EQ(copies_in_folder(), live_copy);
    live.end();
    ASSERT_TRUE(rewrite(4));
    EXPECT_EQ(copies_in_folder(), std::vector<Path>{});
    EXPECT_EQ(read_file(path), Bytes{4});
}

// Each pupil has an account of their own, and the whole class may write in the folder.
TEST(Files, AnyoneWhoRewritesInTheFolderClearsTheCopiesOfOthersDeadSaves) {
    using std::filesystem::perms;
    const Path path = program_folder() / "A.RZE";
    write_file(path, Bytes{1});
    permissions(path, perms(0666));
    // Removing another account's copy takes the right to write in the folder, not in the copy.
    permissions(program_folder(), perms::all);
    save_stopped_at(Step::copy_made, SIGKILL, path);
    ASSERT_EQ(copies_in_folder().size(), 1U);
    test::in_own_process([&] {
        test::become_unprivileged_user();
        EXPECT_TRUE(File(path, Access::read_write, Sharing::unrestricted)
                        .rewrite(Bytes{3}, File::Tail::cut));
    });
    permissions(program_folder(), perms::owner_all);
    EXPECT_EQ(copies_in_folder(), std::vector<Path>{});
    EXPECT_EQ(read_file(path), Bytes{3});
}

TEST(Printer, GetsUtf8WithBothLineEndCharacters) {
    // Each text is a line, the empty one too, which accounts for the second pair of line end
    // characters.
    EXPECT_TRUE(print_lines(std::array<Text, 2>{" N°: Mèche", ""}));
    EXPECT_EQ(test::world().printed, " N°: Mèche\r\n\r\n");
}

}  // namespace
}  // namespace brindolet

/*
 * Puts desk files, results files and list files on a real disk and checks what loading, saving and
 * start-up make of them, alone, beside other stations and under other accounts. Prompts are driven
 * through `Session` and `Call`, which let a test read the screen and answer while the work is
 * under way. Disk trouble is real or staged: size limits, rights, locks, links, and a hook that
 * runs before each wrapped disk call. Whatever a process cannot undo, such as giving up its
 * rights, happens in a process of its own, and the folder's rights are restored afterwards.
 */
#include "desk/files/desk_files.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>

#include "arithmetic/trainer.h"
#include "desk/desk_fixture.h"
#include "desk/files/desk_names.h"
#include "desk/files/file_images.h"
#include "numberwords/trainer.h"
#include "singlestation/trainer.h"
#include "toolkit/device_errors.h"

// The linker routes the calls that write a file through here, so that a test can cut a save off
// before any of them.
std::function<void()> before_disk_step;
// Flags that renames are to fail on; zero lets every rename through to the system.
unsigned refused_rename_flags = 0;

extern "C" {
ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
// Calls arrive at the `__wrap_` name and go on through the `__real_` one. The hook runs before the
// real call, so a process killed in it leaves that step undone and the earlier ones done.
ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (before_disk_step) before_disk_step();
    return __real_pwrite(descriptor, bytes, count, offset);
}
int __real_fsync(int descriptor);
int __wrap_fsync(int descriptor) {
    if (before_disk_step) before_disk_step();
    return __real_fsync(descriptor);
}
int __real_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags);
int __wrap_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags) {
    if (before_disk_step) before_disk_step();
    // As a file system that does not know them does.
    if ((flags & refused_rename_flags) != 0) {
        // The caller sees the same error as from a file system without the flag, and no name has
        // changed.
        errno = EINVAL;
        return -1;
    }
    return __real_renameat2(from_folder, from, to_folder, to, flags);
}
}

namespace brindolet::test {
namespace {

// The smallest number of stations that makes the desk a shared one.
constexpr int SHARED = 2;
constexpr const char* RETRY = "Un autre utilisateur a ouvert le fichier. Recommencer (O/N) ?";
constexpr const char* READ_ONLY = "Bureau en lecture seule : rien ne sera sauvegardé !";

// "CM2.ZEP", on disk with two results, and in memory.
void start_with_class_desk(int stations = 1) {
    start_desk(vask::make_desk_format(), stations);
    write_desk("CM2.ZEP", ranked_results(2));
    // Loaded by its lower-case name on purpose; the desk is known as "CM2.ZEP" afterwards. The
    // assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(load_desk_file(program_folder(), "cm2.zep").loaded);
}

SaveOutcome save_in_place() {
    // Goes back to the folder and the name that the desk was loaded with, so no question about
    // covering another desk comes up.
    return save_desk_file(desk().home_dir, desk().name);
}

File hold(const Path& name) {
    // Stands for another station: the file is refused to everybody else for as long as the
    // returned `File` lives.
    return {in_folder(name), Access::read_write, Sharing::deny_all};
}

// The letter alone does not answer, Enter has to follow. At the retry question Enter without a
// letter counts as "no", which the tests use as well.
void answer_yes(Session& session) {
    session.type("o");
    session.press(Key::enter);
}

// No file can grow beyond `room` bytes while `work` runs.
void with_room_on_disk(rlim_t room, const std::function<void()>& work) {
    // A write beyond the limit raises this signal, which would end the process. Ignored, it lets
    // the write fail with an error as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays as it was, so that the old limit can be
    // put back after the work.
    const rlimit full_disk{room, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full_disk);
    work();
    setrlimit(RLIMIT_FSIZE, &limit);
}

// --- Start-up ---

TEST(StartUp, LoadsTheDeskThatTheListFileNames) {
    start_desk();
    write_desk("CM2.ZEP", ranked_results(2));
    write_file(in_folder("BURVASK.BUR"), encode_desk_list_file("CM2.ZEP"));
    load_start_up_desk();
    EXPECT_EQ(copy_desk_name_without_extension(), "CM2");
    EXPECT_EQ(names_in_memory(), (Names{"E1", "E2"}));
}

TEST(StartUp, TheBuiltInDeskTakesOverTheResultsStoredUnderItsName) {
    start_desk();
    write_desk("DEFAUT.ZEP", ranked_results(2));
    // The desk does exist in the subfolder, but a list entry that leads there is treated as
    // absent.
    write_desk("A/B.ZEP");
    write_file(in_folder("burvask.bur"), encode_desk_list_file("A/B.ZEP"));
    Session session(load_start_up_desk);
    ASSERT_SHOWS("Bureau absent ! Chargement du résident.");
    session.press(Key::enter);
    EXPECT_EQ(desk().name, "DEFAUT.ZEP");
    // The two results come from the file stored as DEFAUT, although the desk itself is the
    // built-in one.
    EXPECT_EQ(names_in_memory(), (Names{"E1", "E2"}));
}

TEST(StartUp, ADeskThatCannotBeLoadedIsOnlyCalledMissingWhenItIs) {
    // Three ways for the listed desk to fail: not there, cut to 100 bytes, or there without any
    // rights. Only the first may be called absent.
    const auto cut_short = [] {
        write_desk("CM2.ZEP");
        resize_file(in_folder("CM2.ZEP"), 100);
    };
    const auto shut_away = [] {
        write_desk("CM2.ZEP");
        permissions(in_folder("CM2.ZEP"), std::filesystem::perms::none);
    };
    for (const int stations : {1, SHARED}) {
        for (const auto& [lay_out, message] :
             {std::pair<std::function<void()>, const char*>{[] {}, "Bureau absent !"},
              {cut_short, "Bureau illisible !"},
              {shut_away, "Bureau illisible !"}}) {
            reset_program_folder();
            // The rights are given up for good, so each case needs its own process.
            in_own_process([&] {
                start_desk(vask::make_desk_format(), stations);
                write_file(in_folder("burvask.bur"), encode_desk_list_file("CM2.ZEP"));
                lay_out();
                // The other account must still get into the folder, so that only the desk's own
                // rights are in its way.
                permissions(program_folder(), std::filesystem::perms(0755));
                // The root account reads files whatever their rights, so the case only arises
                // under an ordinary one.
                become_unprivileged_user();
                Session session(load_start_up_desk);
                EXPECT_SHOWS(Text(message) + " Chargement du résident.");
            });
        }
    }
    permissions(program_folder(), std::filesystem::perms::owner_all);
}

// The class desk is there but this station's account may not read it: the station runs on the
// built-in desk, and its save on leaving keeps its results beside the built-in desk without
// naming that desk in the list in the class desk's place.
TEST(StartUp, AStationThatCannotReadTheClassDeskLeavesTheListNamingIt) {
    for (const int stations : {1, SHARED}) {
        reset_program_folder();
        in_own_process([stations] {
            start_desk(vask::make_desk_format(), stations);
            write_desk("CLASSE.ZEP", ranked_results(2));
            permissions(in_folder("CLASSE.ZEP"), std::filesystem::perms::none);
            write_file(in_folder("burvask.bur"), encode_desk_list_file("CLASSE.ZEP"));
            // List and folder are open to everybody: if the list still names the class desk at the
            // end, it is not because it could not be written.
            permissions(in_folder("burvask.bur"), std::filesystem::perms(0666));
            permissions(program_folder(), std::filesystem::perms::all);
            become_unprivileged_user();
            // Start-up, a result and the save on leaving run as one call, as in a lesson, while
            // the loop below says yes to every question.
            Call<bool> lesson([] {
                load_start_up_desk();
                add_result(make_result("Léa", 15));
                return ask_save_modified_desk();
            });
            ASSERT_SHOWS("Bureau illisible ! Chargement du résident.");
            lesson.press(Key::enter);
            while (!lesson.ended()) answer_yes(lesson);
            EXPECT_EQ(lesson.answer(), true) << stations;
            EXPECT_EQ(decode_desk_list_file(read_file(in_folder("burvask.bur"))), "CLASSE.ZEP")
                << stations;
            // The new result went to the built-in desk's file, and the class's results are still
            // the two that were there.
            EXPECT_EQ(names_in_file("DEFAUT.RZE"), Names{"Léa"}) << stations;
            EXPECT_EQ(names_in_file("CLASSE.RZE"), (Names{"E1", "E2"})) << stations;
        });
    }
    permissions(program_folder(), std::filesystem::perms::owner_all);
}

TEST(StartUp, ANetworkEditionEndsWithoutItsListFile) {
    start_desk(tolba::make_desk_format(), SHARED);
    Session session(load_start_up_desk);
    ASSERT_SHOWS("Utilisation impossible. Fichier BURTOLBA.BUR non trouvé !");
    session.press(Key::enter);
    // The program ends in an orderly way, with exit code 0, once the message is dismissed.
    EXPECT_EQ(world().exit_code, 0);
}

TEST(StartUp, AListFileThatCannotBeReadIsNotCalledMissing) {
    start_desk();
    // A directory under the list's name is there but cannot be read as a file, even by the root
    // account.
    create_directory(in_folder("burvask.bur"));
    Session session(load_start_up_desk);
    ASSERT_SHOWS("Utilisation impossible. Fichier BURVASK.BUR illisible !");
    session.press(Key::enter);
    EXPECT_EQ(world().exit_code, 0);
}

TEST(StartUp, TheSingleStationBuildMakesItsListFileAndKeepsItsOwnResults) {
    start_desk(tolba::make_single_station_desk_format());
    Session session(load_start_up_desk);
    ASSERT_SHOWS("Bureau absent !");
    session.press(Key::enter);
    EXPECT_TRUE(exists(in_folder("burtolba.bur")));

    add_result(make_result("Léa", 12));
    EXPECT_EQ(save_in_place(), SaveOutcome::saved);
    // This build keeps its results under an extension of its own, so DEFAUT.RZE must not appear.
    EXPECT_EQ(names_in_file("DEFAUT.RKI"), Names{"Léa"});
    EXPECT_FALSE(exists(in_folder("DEFAUT.RZE")));
    // The desk still counts as modified after a save that went well, unlike the class desk in the
    // next section.
    EXPECT_TRUE(desk().modified);
}

TEST(StartUp, TheSingleStationBuildGoesOnWhereItMayNotMakeItsListFile) {
    // The folder can be entered and read, but takes no new file from the ordinary account.
    permissions(program_folder(), std::filesystem::perms(0555));
    in_own_process([] {
        become_unprivileged_user();
        start_desk(tolba::make_single_station_desk_format());
        Session session(load_start_up_desk);
        EXPECT_SHOWS("Bureau absent ! Chargement du résident.");
    });
    permissions(program_folder(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(exists(in_folder("burtolba.bur")));
}

// --- One station ---

TEST(DeskFiles, ASaveComesBackAndAClearedListStaysCleared) {
    start_with_class_desk();
    set_parameter(parameter::QUESTION_COUNT, 26);
    add_result(make_result("Léa", 20));
    ASSERT_EQ(save_in_place(), SaveOutcome::saved);
    EXPECT_FALSE(desk().modified);

    // Empties the memory, so that what is checked next can only have come from the disk.
    init_desk(vask::make_desk_format());
    ASSERT_TRUE(load_desk_file(program_folder(), "CM2.ZEP").loaded);
    EXPECT_EQ(desk().parameters.value(parameter::QUESTION_COUNT), 26);
    // Results are kept by mark, and 20 puts Léa ahead of the two that were stored.
    EXPECT_EQ(names_in_memory(), (Names{"Léa", "E1", "E2"}));

    desk().results.stored.clear();
    ASSERT_EQ(save_in_place(), SaveOutcome::saved);
    // An empty list is written out as two zero bytes; the file is not left with its old results.
    EXPECT_EQ(read_file(in_folder("CM2.RZE")), (Bytes{0, 0}));
}

TEST(DeskFiles, ALoadThatFailsChangesNothing) {
    start_with_class_desk();
    write_desk("SHORT.ZEP");
    // One byte less than a whole desk file is already too short to load.
    resize_file(in_folder("SHORT.ZEP"), file_size(in_folder("SHORT.ZEP")) - 1);
    // The content is that of a desk which loads, so only the new file name can be the reason for
    // refusing it.
    copy_file(in_folder("CM2.ZEP"), in_folder("RENAMED.ZEP"));
    // Changes that are in no file: a load that failed halfway and had already replaced part of the
    // desk would lose them.
    set_parameter(parameter::QUESTION_COUNT, 7);
    vask::choices().level_operation = 3;

    // Absent, too short, under a foreign name, and a path where a plain name is expected.
    for (const char* name : {"MISSING.ZEP", "SHORT.ZEP", "RENAMED.ZEP", "./CM2.ZEP"}) {
        EXPECT_FALSE(load_desk_file(program_folder(), name).loaded) << name;
    }
    EXPECT_EQ(desk().name, "CM2.ZEP");
    EXPECT_EQ(desk().parameters.value(parameter::QUESTION_COUNT), 7);
    EXPECT_EQ(vask::choices().level_operation, 3);
    EXPECT_EQ(names_in_memory(), (Names{"E1", "E2"}));
}

TEST(DeskFiles, ResultsThatCouldNotBeReadAreNotWipedByTheNextSave) {
    start_desk();
    write_desk("CM2.ZEP", ranked_results(2));
    // Nobody can open a directory in the file's place, whatever their rights.
    rename(in_folder("CM2.RZE"), in_folder("away"));
    create_directory(in_folder("CM2.RZE"));
    ASSERT_TRUE(load_desk_file(program_folder(), "CM2.ZEP").loaded);
    add_result(make_result("Léa", 20));
    // The desk was loaded without its stored results, so saving now would put one result in place
    // of three. The save fails instead and the desk stays modified.
    EXPECT_EQ(save_in_place(), SaveOutcome::failed);
    EXPECT_TRUE(desk().modified);

    remove(in_folder("CM2.RZE"));
    rename(in_folder("away"), in_folder("CM2.RZE"));
    EXPECT_EQ(save_in_place(), SaveOutcome::saved);
    // As soon as the file can be read again, the save joins the stored results with the new one.
    EXPECT_EQ(names_in_file("CM2.RZE"), (Names{"Léa", "E1", "E2"}));
}

TEST(DeskFiles, TheOtherTrainersResultsAreNeitherReadNorOverwritten) {
    // Same names and extension, but the layout of the other trainer, which this one must recognise
    // as not its own.
    const Bytes theirs = encode_results_file(ranked_results(2), ResultLayout::number_words);
    for (const int stations : {1, SHARED}) {
        in_own_process([&] {
            start_desk(vask::make_desk_format(), stations);
            write_desk("CM2.ZEP");
            write_file(in_folder("CM2.RZE"), theirs);
            ASSERT_TRUE(load_desk_file(program_folder(), "CM2.ZEP").loaded);
            add_result(make_result("Léa", 20));
            EXPECT_EQ(save_in_place(), SaveOutcome::failed);
            // The foreign results are not taken for the class's: memory holds only the new one.
            EXPECT_EQ(names_in_memory(), Names{"Léa"});
        });
        // Compared byte for byte, after the process that tried to save has ended.
        EXPECT_EQ(read_file(in_folder("CM2.RZE")), theirs);
    }
}

TEST(DeskFiles, AFullDiskLeavesTheFilesLoadableWithTheirResults) {
    // No room for the desk file; then room for it, but not for the results.
    for (const rlim_t room : {600, 2000}) {
        in_own_process([&] {
            start_with_class_desk();
            // With the two loaded ones this makes 22 results, too many for the 2000 bytes of the
            // second case.
            for (const ResultRecord& result : ranked_results(20)) add_result(result);
            SaveOutcome outcome = SaveOutcome::saved;
            with_room_on_disk(room, [&] { outcome = save_in_place(); });

            EXPECT_EQ(outcome, SaveOutcome::failed);
            // The 22 results are still in memory and the desk still counts as modified, so another
            // save can be tried.
            EXPECT_TRUE(desk().modified);
            EXPECT_EQ(names_in_memory().size(), 22U);
            EXPECT_TRUE(load_desk_file(program_folder(), "CM2.ZEP").loaded);
            // The files still hold the two old results and not a part of the new list.
            EXPECT_EQ(names_in_memory(), (Names{"E1", "E2"}));
        });
    }
}

std::vector<std::string> copies_in_folder() {
    std::vector<std::string> copies;
    for (const DirectoryEntry& entry : list_directory(program_folder())) {
        // Names that a save gives to its unfinished copies; after a save that ran to its end none
        // may remain.
        if (entry.name.starts_with(".brindolet-")) copies.push_back(entry.name);
    }
    return copies;
}

// Hidden files too; a folder stands there without its content.
std::map<Path, Bytes> folder_content(const Path& folder = program_folder()) {
    std::map<Path, Bytes> content;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // A directory keeps its name in the map with empty content, so one that appears or goes is
        // noticed, but not a change inside it.
        content[entry.path().filename()] = entry.is_directory() ? Bytes{} : read_file(entry);
    }
    return content;
}

// Killed before each write, sync or rename in turn, until one save runs to its end.
TEST(DeskFiles, ASaveUnderANewNameCutOffAtAnyStepLeavesNoDeskWithoutItsResults) {
    for (const int stations : {1, SHARED}) {
        reset_program_folder();
        in_own_process([stations] {
            start_with_class_desk(stations);
            add_result(make_result("Léa", 20));
            const DeskFormat& format = desk_format();
            int step = 1;
            // Round n kills the save before its nth disk call. The loop ends with the first save
            // that has fewer calls than that and so ends by itself.
            for (bool cut_off = true; cut_off; ++step) {
                // The child works on a copy of the loaded desk, so each round starts from the same
                // memory in the parent.
                const pid_t save = fork();
                if (save == 0) {
                    // The lambda counts the calls itself. With `step` at 3, two calls go through
                    // and the process dies before the third.
                    before_disk_step = [step, steps = 0]() mutable {
                        if (++steps == step) raise(SIGKILL);
                    };
                    Call<SaveOutcome> call(
                        [] { return save_desk_file(program_folder(), "NOUVEAU"); });
                    answer_yes(call);
                    // `_exit` leaves without the test framework's clean-up, which belongs to the
                    // parent, and reports the outcome as a status.
                    _exit(call.answer() == SaveOutcome::saved ? EXIT_SUCCESS : EXIT_FAILURE);
                }
                int status = 0;
                waitpid(save, &status, 0);
                // True only if a signal ended the child. A child that exits must have done so with
                // status 0, which means saved.
                cut_off = WIFSIGNALED(status);
                EXPECT_TRUE(cut_off || status == 0) << "step " << step;

                const bool has_desk = exists(in_folder("NOUVEAU.ZEP"));
                const bool has_results = exists(in_folder("NOUVEAU.RZE"));
                // The results are written first, and a save that ends has written both.
                EXPECT_TRUE(has_results || !has_desk) << "step " << step;
                EXPECT_TRUE(cut_off || has_desk) << "step " << step;
                if (has_desk) {
                    // A desk file under its final name must be complete at any moment; a
                    // half-written one would not decode.
                    EXPECT_TRUE(decode_desk_file(read_file(in_folder("NOUVEAU.ZEP")), format))
                        << "step " << step;
                }
                if (has_results) {
                    EXPECT_EQ(names_in_file("NOUVEAU.RZE"), (Names{"Léa", "E1", "E2"}))
                        << "step " << step;
                }
                if (cut_off) {
                    // The next round needs the name unused again, or the save would be one over an
                    // existing desk.
                    remove(in_folder("NOUVEAU.ZEP"));
                    remove(in_folder("NOUVEAU.RZE"));
                }
            }
            // The save that ends by itself comes one round after the last cut, and the loop adds
            // one more. So a value above 8 means at least seven disk calls, and seven different
            // cuts.
            EXPECT_GT(step, 8);
            EXPECT_EQ(copies_in_folder(), std::vector<std::string>{});
        });
    }
}

// Killed before each write, sync or rename in turn of a save in place, until one runs to its end;
// after each kill the next save runs whole. What a kill left aside goes with that save.
TEST(DeskFiles, ASaveInPlaceCutOffAtAnyStepLosesNothingAndTheNextSaveLeavesNoCopy) {
    for (const int stations : {1, SHARED}) {
        reset_program_folder();
        in_own_process([stations] {
            start_with_class_desk(stations);
            add_result(make_result("Léa", 20));
            // An empty function means no hook, and the save then runs undisturbed.
            const auto save = [](const std::function<void()>& before_step) {
                const pid_t saver = fork();
                if (saver == 0) {
                    before_disk_step = before_step;
                    _exit(save_in_place() == SaveOutcome::saved ? EXIT_SUCCESS : EXIT_FAILURE);
                }
                int status = 0;
                waitpid(saver, &status, 0);
                // The raw status goes back, so that the caller can tell a kill from an exit.
                return status;
            };
            int step = 1;
            for (bool cut_off = true; cut_off; ++step) {
                cut_off = WIFSIGNALED(save([step, steps = 0]() mutable {
                    if (++steps == step) raise(SIGKILL);
                }));
                EXPECT_TRUE(decode_desk_file(read_file(in_folder("CM2.ZEP")), desk_format()))
                    << "step " << step;
                const Names names = names_in_file("CM2.RZE");
                // Right after a kill the results are those from before or from after the save; a
                // mixture or a shortened list is an error.
                EXPECT_TRUE(names == (Names{"Léa", "E1", "E2"}) || names == (Names{"E1", "E2"}))
                    << "step " << step;
                // The next save has to cope with what the kill left behind, and has to succeed at
                // the first try.
                EXPECT_EQ(save({}), 0) << "step " << step;
                EXPECT_EQ(names_in_file("CM2.RZE"), (Names{"Léa", "E1", "E2"})) << "step " << step;
                EXPECT_EQ(copies_in_folder(), std::vector<std::string>{}) << "step " << step;
            }
            // As above, the count ends two past the number of disk calls, so at least three were
            // cut off in turn.
            EXPECT_GT(step, 4);
        });
    }
}

// Killed after the results of a new name and before its desk, at each step in turn; then another
// desk is saved under that name beside other stations.
TEST(SharedDesk, ResultsThatANewNameLeftWithoutItsDeskAreReplacedByTheNextSaveUnderIt) {
    in_own_process([] {
        start_desk(vask::make_desk_format(), SHARED);
        // Two desks with different results, so that the names found under "NOUVEAU" tell which of
        // them put them there.
        write_desk("CM2.ZEP", ranked_results(2));
        write_desk("CM1.ZEP", {make_result("Hugo", 15)});
        const auto save_as_new = [](const char* desk, const char* pupil,
                                    const std::function<void()>& before_step) {
            const pid_t save = fork();
            if (save == 0) {
                if (!load_desk_file(program_folder(), desk).loaded) _exit(EXIT_FAILURE);
                add_result(make_result(pupil, 20));
                // Set only after the desk is loaded, so that the steps are counted from the start
                // of the save.
                before_disk_step = before_step;
                Call<SaveOutcome> call([] { return save_desk_file(program_folder(), "NOUVEAU"); });
                answer_yes(call);
                _exit(call.answer() == SaveOutcome::saved ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            int status = 0;
            waitpid(save, &status, 0);
            return status;
        };
        int left_over = 0;
        int step = 1;
        for (bool cut_off = true; cut_off; ++step) {
            cut_off = WIFSIGNALED(save_as_new("CM2.ZEP", "Léa", [step, steps = 0]() mutable {
                if (++steps == step) raise(SIGKILL);
            }));
            // The state that matters here: the kill came after the results had their name and
            // before the desk had its own.
            if (exists(in_folder("NOUVEAU.RZE")) && !exists(in_folder("NOUVEAU.ZEP"))) {
                ++left_over;
                EXPECT_EQ(save_as_new("CM1.ZEP", "Tom", {}), 0) << "step " << step;
                // Hugo belongs to the second desk and Tom was just added. Neither Léa nor E1 and
                // E2 may appear, as they would if the left-over file were merged in.
                EXPECT_EQ(names_in_file("NOUVEAU.RZE"), (Names{"Tom", "Hugo"})) << "step " << step;
            }
            remove(in_folder("NOUVEAU.ZEP"));
            remove(in_folder("NOUVEAU.RZE"));
        }
        // Shows that at least one of the cuts fell between the two files; otherwise the checks
        // above would never have run.
        EXPECT_GT(left_over, 0);
    });
}

// Room for the desk but not for its many results; then room for a few results, but not the desk.
TEST(DeskFiles, ASaveUnderANewNameOnAFullDiskLeavesNeitherFile) {
    for (const int stations : {1, SHARED}) {
        // Twenty more results do not fit into 2000 bytes though the desk does. With a single one,
        // 600 bytes hold the results but not the desk.
        for (const auto& [added, room] : {std::pair<int, rlim_t>{20, 2000}, {1, 600}}) {
            reset_program_folder();
            in_own_process([&] {
                start_with_class_desk(stations);
                for (const ResultRecord& result : ranked_results(added)) add_result(result);
                Call<SaveOutcome> call([room = room] {
                    SaveOutcome outcome = SaveOutcome::saved;
                    // The limit is set inside the call, around the save alone, so the rest of the
                    // test runs without it.
                    with_room_on_disk(
                        room, [&] { outcome = save_desk_file(program_folder(), "NOUVEAU"); });
                    return outcome;
                });
                answer_yes(call);
                EXPECT_EQ(call.answer(), SaveOutcome::failed) << room;
                EXPECT_FALSE(exists(in_folder("NOUVEAU.ZEP"))) << room;
                EXPECT_FALSE(exists(in_folder("NOUVEAU.RZE"))) << room;
                EXPECT_EQ(copies_in_folder(), std::vector<std::string>{});
                // A failed save under a new name leaves the desk with its old one.
                EXPECT_EQ(desk().name, "CM2.ZEP");
            });
        }
    }
}

// "CM1" saved over another desk, whose results file can be written but not its desk file: in its
// place a folder, or a file that the pupil's account may not write, or a disk with room for the
// results alone, where names can be swapped and where they cannot.
TEST(DeskFiles, ASaveOverAnotherDeskWhoseDeskFileFailsLeavesBothFilesAsTheyWere) {
    enum class Obstacle { folder, read_only, full_disk };
    namespace fs = std::filesystem;
    for (const int stations : {1, SHARED}) {
        for (const auto& [obstacle, swaps] : {std::pair{Obstacle::folder, true},
                                              {Obstacle::read_only, true},
                                              {Obstacle::full_disk, true},
                                              {Obstacle::full_disk, false}}) {
            reset_program_folder();
            in_own_process([&] {
                // Set in the process of this case only, so it is gone for the next one.
                if (!swaps) refused_rename_flags = RENAME_EXCHANGE;
                start_with_class_desk(stations);
                add_result(make_result("Léa", 20));
                write_desk("CM1.ZEP", {make_result("Hugo", 15), make_result("Zoé", 12)});
                if (obstacle == Obstacle::folder) {
                    remove(in_folder("CM1.ZEP"));
                    // A folder under the desk's name cannot be replaced by a file, while the
                    // results file beside it can still be written.
                    create_directory(in_folder("CM1.ZEP"));
                }
                if (obstacle == Obstacle::read_only) {
                    // Everything is opened to everybody first, then the one desk file is closed,
                    // so that nothing else stands in the way of the save.
                    for (const DirectoryEntry& entry : list_directory(program_folder())) {
                        permissions(in_folder(entry.name), fs::perms::all);
                    }
                    permissions(in_folder("CM1.ZEP"), fs::perms(0444));
                    // In a writable folder a rename could put a new file in place of the read-only
                    // one. The save has to respect the file's own rights and fail.
                    permissions(program_folder(), fs::perms::all);
                    become_unprivileged_user();
                }
                // Taken after the obstacle is in place and before the save starts.
                const std::map<Path, Bytes> before = folder_content();
                Call<SaveOutcome> call([obstacle = obstacle] {
                    SaveOutcome outcome = SaveOutcome::saved;
                    // 1000 bytes hold the few results but not the desk file; the other obstacles
                    // get no limit.
                    with_room_on_disk(obstacle == Obstacle::full_disk ? 1000 : RLIM_INFINITY,
                                      [&] { outcome = save_desk_file(program_folder(), "CM1"); });
                    return outcome;
                });
                ASSERT_SHOWS("Voulez-vous recopier CM2.ZEP dans CM1.ZEP (O/N) ?");
                answer_yes(call);
                const std::string setup = std::to_string(static_cast<int>(obstacle)) +
                                          (swaps ? "" : " without swaps") + ", " +
                                          std::to_string(stations) + " stations";
                EXPECT_EQ(call.answer(), SaveOutcome::failed) << setup;
                // The map holds hidden files too, so this also catches a copy left behind. The
                // results, written before the desk, must be back as they were.
                EXPECT_EQ(folder_content(), before) << setup;
                EXPECT_EQ(names_in_file("CM1.RZE"), (Names{"Hugo", "Zoé"})) << setup;
                EXPECT_EQ(desk().name, "CM2.ZEP") << setup;
            });
            permissions(program_folder(), fs::perms::owner_all);
        }
    }
}

// A name that is there but leads to no file: the new file takes its place, once, and nothing is
// made where it leads.
TEST(DeskFiles, ASaveOverANameThatLeadsNowhereReplacesItAndEnds) {
    for (const char* name : {"NOUVEAU.ZEP", "NOUVEAU.RZE"}) {
        reset_program_folder();
        in_own_process([name] {
            // Should the save try for ever, the alarm ends this process after ten seconds and the
            // test fails instead of hanging.
            alarm(10);
            start_with_class_desk();
            // The link is there but its target is not, so a check that follows it finds nothing,
            // while making a new file of that name fails.
            create_symlink(in_folder("ailleurs"), in_folder(name));
            Call<SaveOutcome> call([] { return save_desk_file(program_folder(), "NOUVEAU"); });
            answer_yes(call);
            EXPECT_EQ(call.answer(), SaveOutcome::saved) << name;
            // Writing through the link would have made this file.
            EXPECT_FALSE(exists(in_folder("ailleurs"))) << name;
            EXPECT_FALSE(is_symlink(in_folder(name))) << name;
            EXPECT_EQ(copies_in_folder(), std::vector<std::string>{}) << name;
        });
    }
}

// What a pupil may do to a shared folder: put a link to somebody else's file in place of a file of
// the desk.
TEST(DeskFiles, ASaveWritesOnlyInTheDesksFolderWhateverLinkIsPutThere) {
    // The last kind is a writable folder on a disk where two names cannot be swapped in one step.
    enum class Folder { writable, read_only, without_exchange };
    const std::vector<std::tuple<const char*, Folder, int>> cases{
        {"CM2.ZEP", Folder::writable, 1},         {"CM2.RZE", Folder::writable, 1},
        {"burvask.bur", Folder::writable, 1},     {"CM2.ZEP", Folder::writable, SHARED},
        {"CM2.RZE", Folder::writable, SHARED},    {"burvask.bur", Folder::writable, SHARED},
        {"CM2.RZE", Folder::read_only, SHARED},   {"burvask.bur", Folder::read_only, 1},
        {"CM2.ZEP", Folder::without_exchange, 1}, {"CM2.RZE", Folder::without_exchange, SHARED},
    };
    namespace fs = std::filesystem;
    const Path elsewhere = in_folder("ailleurs");
    const Bytes text(1040, 'a');
    for (const auto& [name, folder, stations] : cases) {
        reset_program_folder();
        create_directory(elsewhere);
        write_file(elsewhere / "notes.txt", text);
        // The target and its folder are open to everybody, so rights alone would not stop a save
        // that followed the link.
        permissions(elsewhere, fs::perms::all);
        permissions(elsewhere / "notes.txt", fs::perms(0666));
        in_own_process([&] {
            start_with_class_desk(stations);
            // Makes the list file, so that each of the three names exists before one of them gives
            // way to the link.
            write_desk_list_file();
            remove(in_folder(name));
            create_symlink(elsewhere / "notes.txt", in_folder(name));
            if (folder == Folder::without_exchange) refused_rename_flags = RENAME_EXCHANGE;
            if (folder == Folder::read_only) {
                for (const char* file : {"CM2.ZEP", "CM2.RZE", "burvask.bur"}) {
                    // Changing rights follows links, so the link is left out; the other files stay
                    // writable in place.
                    if (!is_symlink(in_folder(file))) permissions(in_folder(file), fs::perms(0666));
                }
                // In a closed folder the link cannot be replaced by a new file, and writing
                // through it is the only thing left to do.
                permissions(program_folder(), fs::perms(0555));
                become_unprivileged_user();
            }
            add_result(make_result("Léa", 20));
            Call<bool> prompt(ask_save_modified_desk);
            while (!prompt.ended()) answer_yes(prompt);

            const std::string setup = std::string(name) + " in folder " +
                                      std::to_string(static_cast<int>(folder)) + ", " +
                                      std::to_string(stations) + " stations";
            // Only where a new file can be swapped in does the save succeed and the link give way
            // to a real file. In the other two kinds of folder the save reports failure and leaves
            // the link alone.
            const bool saved = folder == Folder::writable;
            EXPECT_EQ(prompt.answer(), saved) << setup;
            EXPECT_EQ(is_symlink(in_folder(name)), !saved) << setup;
            EXPECT_EQ(copies_in_folder(), std::vector<std::string>{}) << setup;
            if (saved) {
                EXPECT_TRUE(load_desk_file(program_folder(), "CM2.ZEP").loaded) << setup;
                EXPECT_EQ(names_in_memory(), (Names{"Léa", "E1", "E2"})) << setup;
                EXPECT_EQ(decode_desk_list_file(read_file(in_folder("burvask.bur"))), "CM2.ZEP");
            }
        });
        permissions(program_folder(), fs::perms::owner_all);
        // Checked in every case, after the process has ended: the file elsewhere has kept its
        // bytes and nothing was added beside it.
        EXPECT_EQ(folder_content(elsewhere), (std::map<Path, Bytes>{{"notes.txt", text}}))
            << name << " in folder " << static_cast<int>(folder);
    }
}

TEST(SavePrompt, TheReasonOfADiskErrorGoesWithItsMessage) {
    start_with_class_desk();
    // Installs the handler whose message is expected here together with that of the prompt.
    set_critical_error_handler(report_critical_error);
    desk().modified = true;
    const std::vector<Colour> before = screen_pixels();
    Call<bool> prompt(ask_save_modified_desk);
    // The limit covers just the Enter that starts the save, so 600 bytes are too few for the desk
    // file while the rest of the test can write freely.
    with_room_on_disk(600, [&] { prompt.press(Key::enter); });
    // Both messages are on the screen together, the reason and what follows from it.
    EXPECT_SHOWS("Erreur d'écriture !");
    EXPECT_SHOWS("Bureau non sauvegardé !");
    prompt.press(Key::enter);
    // Dismissing them must bring back the very pixels from before the prompt.
    EXPECT_TRUE(screen_pixels() == before);
}

TEST(DeskFiles, CoveringANamesakeInAnotherDirectoryIsAskedFirst) {
    start_with_class_desk();
    write_desk("B/CM2.ZEP", {make_result("Léa", 20)});
    Call<SaveOutcome> save([] { return save_desk_file(in_folder("B"), "CM2"); });
    // Both names read the same because the folders are not shown; the desk in B is still another
    // desk.
    ASSERT_SHOWS("Voulez-vous recopier CM2.ZEP dans CM2.ZEP (O/N) ?");
    save.press(Key::enter);
    // Enter alone is a "no": the outcome is told apart from a failure, and the desk in B keeps its
    // results.
    EXPECT_EQ(save.answer(), SaveOutcome::declined);
    EXPECT_EQ(names_in_file("B/CM2.RZE"), Names{"Léa"});
    // The desk still belongs to the folder that it was loaded from.
    EXPECT_EQ(desk().home_dir, program_folder());
}

TEST(SavePrompt, WithoutAWritableListFileNothingIsSavedAndTheProgramGoesOn) {
    start_desk(tolba::make_single_station_desk_format());
    // A directory in its place makes the list file impossible to write.
    create_directory(in_folder("burtolba.bur"));
    add_result(make_result("Léa", 20));
    Call<bool> prompt(ask_save_modified_desk);
    ASSERT_SHOWS("Voulez-vous sauvegarder DEFAUT (O/N) ?");
    prompt.press(Key::enter);
    ASSERT_SHOWS("Bureau non sauvegardé !");
    prompt.press(Key::enter);
    EXPECT_EQ(prompt.answer(), false);
    // The result is not on disk, so the desk must go on counting as modified and be asked about
    // again.
    EXPECT_TRUE(desk().modified);
}

// --- Several stations ---

// Another station has saved a result since this one opened the desk, and is saving again.
TEST(SharedDesk, ABusyResultsFileIsMergedOnceItIsFree) {
    start_with_class_desk(SHARED);
    // The file gains "Theirs" after this station has loaded it, so memory holds an older state
    // than the disk.
    write_desk("CM2.ZEP", merge_results_snapshot(ranked_results(2), {make_result("Theirs", 5)}));
    std::optional<File> other_station = hold("CM2.RZE");
    add_result(make_result("Léa", 20));

    // Two saves in a row: the first is given up at the question, the second waits until the file
    // is free.
    std::vector<SaveOutcome> outcomes;
    Session session([&] {
        outcomes.push_back(save_in_place());
        outcomes.push_back(save_in_place());
    });
    ASSERT_SHOWS(RETRY);
    session.press(Key::enter);
    // Giving up changes nothing in memory, and the other station's result has not come in yet.
    EXPECT_EQ(names_in_memory(), (Names{"Léa", "E1", "E2"}));
    answer_yes(session);
    ASSERT_SHOWS(RETRY);
    // Dropping the `File` releases the lock, so the next "yes" finds the file free.
    other_station.reset();
    answer_yes(session);
    EXPECT_EQ(outcomes, (std::vector{SaveOutcome::failed, SaveOutcome::saved}));
    // The save joins this station's list with the file's as it is now, by mark: 20 first, and 5
    // between E1 and E2.
    EXPECT_EQ(names_in_file("CM2.RZE"), (Names{"Léa", "E1", "Theirs", "E2"}));
}

// As long as another station writes the results, the desk is not shown without them; a "no" gives
// the desk up, as it would while the desk file is held, and at start-up ends the program.
TEST(SharedDesk, AResultsFileThatAnotherStationWritesIsWaitedFor) {
    // The flag tells whether the opening is the one at start-up, where a "no" ends the program
    // instead of only giving up the load.
    const std::vector<std::pair<std::function<bool()>, bool>> openings{
        {[] { return load_desk_file(program_folder(), "CM2.ZEP").loaded; }, false},
        {[] {
             load_start_up_desk();
             return desk().name == "CM2.ZEP";
         },
         true},
    };
    for (const auto& [opening, at_start] : openings) {
        for (const bool waits : {true, false}) {
            reset_program_folder();
            in_own_process([&] {
                start_desk(vask::make_desk_format(), SHARED);
                write_desk("CM2.ZEP", ranked_results(2));
                write_file(in_folder("burvask.bur"), encode_desk_list_file("CM2.ZEP"));
                std::optional<File> other_station = hold("CM2.RZE");
                Call<bool> call(opening);
                ASSERT_SHOWS(RETRY);
                // A station that writes the results may be waiting for it.
                EXPECT_TRUE(hold("CM2.ZEP").is_open()) << "the desk file is let go meanwhile";
                answer_yes(call);
                ASSERT_SHOWS(RETRY) << "still held";
                other_station.reset();
                if (waits) answer_yes(call);
                while (!call.ended()) call.press(Key::enter);
                const bool ends = at_start && !waits;
                // A program that ends never returns from the call, so there is no answer at all;
                // otherwise the answer is whether the desk was loaded.
                EXPECT_EQ(call.answer(), ends ? std::nullopt : std::optional(waits));
                EXPECT_EQ(world().exit_code, ends ? std::optional(0) : std::nullopt);
                // Giving up leaves no results in memory, so a desk without its results is never
                // taken for a loaded one.
                EXPECT_EQ(names_in_memory(), waits ? (Names{"E1", "E2"}) : Names{});
            });
        }
    }
}

// The "o" of the second "yes" comes before the question is asked again, and the Enter after.
TEST(SharedDesk, AYesTypedAheadOfTheRetryQuestionAskedAgainCounts) {
    start_with_class_desk(SHARED);
    std::optional<File> other_station = hold("CM2.RZE");
    Call<bool> call([] { return load_desk_file(program_folder(), "CM2.ZEP").loaded; });
    ASSERT_SHOWS(RETRY);
    // A whole "yes" for the first question, then one more letter before the question is back.
    for (const char key : Text("o\ro")) call.send({.key = key_word(key)});
    // Time for the retry to fail and for the question to appear again, with the letter already
    // waiting.
    call.wait(1s);
    call.press(Key::enter);
    ASSERT_FALSE(call.ended());
    // The offered answer is "NON" again, so the early letter went to the second question and was
    // not kept for this one.
    ASSERT_SHOWS(RETRY + Text(" NON")) << "asked a third time";
    other_station.reset();
    answer_yes(call);
    EXPECT_EQ(call.answer(), true);
}

// Another station holds a file of the class desk as this one starts, and the pupil does not wait.
TEST(StartUp, AStationThatDoesNotWaitForAHeldFileEndsAndLeavesTheClassDeskAsItWas) {
    using MakeFormat = DeskFormat (*)();
    // One row per kind of file, desk, results and list, for each of the two trainers.
    struct Case {
        MakeFormat format;
        Trainer (*trainer)();
        const char* desk;
        const char* held;
    };
    for (const auto& [format, trainer, desk, held] :
         {Case{vask::make_desk_format, vask::make_trainer, "CLASSE.ZEP", "CLASSE.ZEP"},
          Case{vask::make_desk_format, vask::make_trainer, "CLASSE.ZEP", "CLASSE.RZE"},
          Case{vask::make_desk_format, vask::make_trainer, "CLASSE.ZEP", "burvask.bur"},
          Case{tolba::make_desk_format, tolba::make_trainer, "DEFAUT.KIB", "DEFAUT.KIB"},
          Case{tolba::make_desk_format, tolba::make_trainer, "DEFAUT.KIB", "DEFAUT.RZE"},
          Case{tolba::make_desk_format, tolba::make_trainer, "DEFAUT.KIB", "burtolba.bur"}}) {
        reset_program_folder();
        // Done in the parent too, because `desk_format` below has to know the name of the list
        // file.
        init_desk(format());
        write_desk(desk, ranked_results(2));
        write_file(in_folder(desk_format().list_file.to_utf8()), encode_desk_list_file(desk));
        const std::map<Path, Bytes> before = folder_content();
        in_own_process([&] {
            // The lock lasts as long as this process and is taken before the trainer starts.
            const File other_station = hold(held);
            program().shared_mode_arg = SHARED;
            Session session([&] { run_trainer(trainer()); });
            session.press(Key::enter);
            ASSERT_SHOWS(RETRY + Text(" NON")) << held;
            // Enter alone is a "no", after which the message has to name the very file that is
            // held.
            session.press(Key::enter);
            ASSERT_SHOWS("Utilisation impossible. Fichier " + upper_case(Text(held)) +
                         " ouvert sur un autre poste !");
            session.press(Key::enter);
            EXPECT_TRUE(session.ended()) << held;
            EXPECT_EQ(world().exit_code, 0) << held;
        });
        // Running on without the class desk could write a list or results of its own; not one byte
        // of the folder may differ.
        EXPECT_EQ(folder_content(), before) << held;
    }
}

// The built-in desk stands in for a desk that is absent, and another station holds its results.
TEST(StartUp, TheBuiltInDeskIsNotRunWithoutTheResultsThatAnotherStationHolds) {
    start_desk(vask::make_desk_format(), SHARED);
    write_desk("DEFAUT.ZEP", ranked_results(2));
    write_file(in_folder("burvask.bur"), encode_desk_list_file("ABSENT.ZEP"));
    const File other_station = hold("DEFAUT.RZE");
    Session session(load_start_up_desk);
    ASSERT_SHOWS("Bureau absent ! Chargement du résident.");
    session.press(Key::enter);
    ASSERT_SHOWS(RETRY);
    session.press(Key::enter);
    ASSERT_SHOWS("Utilisation impossible. Fichier DEFAUT.RZE ouvert sur un autre poste !");
    session.press(Key::enter);
    // The station ends here too: with the held results left out, the built-in desk would seem to
    // have none.
    EXPECT_EQ(world().exit_code, 0);
}

TEST(SharedDesk, DeletingAResultKeepsWhatOthersSavedAndWhatIsStillUnsaved) {
    start_with_class_desk(SHARED);
    add_result(make_result("Mine", 0.5F));
    // The file now holds E1, Theirs and E2, and this station's own result is only in memory.
    write_desk("CM2.ZEP", merge_results_snapshot(ranked_results(2), {make_result("Theirs", 5)}));

    Session session(delete_chosen_results);
    EXPECT_SHOWS("Theirs");
    // The results file stays locked as long as the list is open, so no other station can save
    // between the choice and the deletion.
    EXPECT_EQ(hold("CM2.RZE").error(), OpenError::busy);
    session.press(Key::del);
    session.press(Key::escape);
    // The first result, E1, was the one deleted. Theirs came from the file and Mine from memory,
    // and both are kept.
    EXPECT_EQ(names_in_file("CM2.RZE"), (Names{"Theirs", "E2", "Mine"}));
    // The deletion has written results but does not stand for a save of the desk.
    EXPECT_TRUE(desk().modified);
}

TEST(SharedDesk, ADeletionThatCannotReachTheFileSaysSo) {
    start_with_class_desk(SHARED);
    const File other_station = hold("CM2.RZE");
    Session session(delete_chosen_results);
    session.press(Key::del);
    session.press(Key::escape);
    EXPECT_SHOWS("Erreur d'écriture !");
    // The deletion must not be believed done: the file still holds both results after the message.
    EXPECT_EQ(names_in_file("CM2.RZE"), (Names{"E1", "E2"}));
}

TEST(SharedDesk, ClearingAllResultsOnlyClearsThisStation) {
    start_with_class_desk(SHARED);
    set_parameter(parameter::STATUS_LINE, CHOICE_YES);
    add_result(make_result("Mine", 20));
    Session session(delete_all_results);
    EXPECT_SHOWS("Seuls les résultats de ce poste seront effacés...");
    session.press(Key::escape);
    answer_yes(session);
    // All gone from this station's memory, saved or not.
    EXPECT_EQ(names_in_memory(), Names{});

    EXPECT_EQ(save_in_place(), SaveOutcome::saved);
    // A save after clearing adds nothing and takes nothing away, so the two results that were on
    // disk stay.
    EXPECT_EQ(names_in_file("CM2.RZE"), (Names{"E1", "E2"}));
}

// Only another station's lock is worth waiting for: what is missing, or in the way, stays so.
TEST(SharedDesk, AFileThatNoStationHoldsIsNotAskedAboutAgain) {
    // Puts a directory under the file's name, which blocks reading and writing but is no lock.
    const auto in_the_way = [](const char* name) {
        remove(in_folder(name));
        create_directory(in_folder(name));
    };
    const std::vector<std::pair<std::function<void()>, std::function<bool()>>> cases{
        {[] {}, [] { return load_desk_file(program_folder(), "ABSENT.ZEP").loaded; }},
        {[] {}, [] { return read_desk_list_file().name.has_value(); }},
        {[&] { in_the_way("BURVASK.BUR"); }, write_desk_list_file},
        {[&] { in_the_way("CM2.ZEP"); }, [] { return save_in_place() == SaveOutcome::saved; }},
        {[&] { in_the_way("CM2.RZE"); }, [] { return save_in_place() == SaveOutcome::saved; }},
    };
    for (const auto& [lay_out, work] : cases) {
        reset_program_folder();
        in_own_process([&] {
            start_with_class_desk(SHARED);
            lay_out();
            Call<bool> call(work);
            // The call has to come back with no key pressed. Had it asked whether to try again, it
            // would still be waiting.
            EXPECT_TRUE(call.ended()) << screen_text();
            EXPECT_EQ(call.answer(), false);
        });
    }
}

// Another station holds the desk file while it reads, or while it writes.
TEST(SharedDesk, StationsReadADeskTogetherButWriteItAlone) {
    enum class Work { load, save };
    // Who holds the file, what this station does, and whether it is asked to wait. Two readers get
    // along; a save beside a reader, or a load beside a writer, does not.
    for (const auto& [held, work, waits] : {std::tuple{Sharing::deny_write, Work::load, false},
                                            {Sharing::deny_write, Work::save, true},
                                            {Sharing::deny_all, Work::load, true}}) {
        in_own_process([&] {
            start_with_class_desk(SHARED);
            const File other_station(
                in_folder("CM2.ZEP"),
                held == Sharing::deny_write ? Access::read : Access::read_write, held);
            Call<bool> call([work] {
                return work == Work::load ? load_desk_file(program_folder(), "CM2.ZEP").loaded
                                          : save_in_place() == SaveOutcome::saved;
            });
            EXPECT_EQ(shows(RETRY), waits) << screen_text();
            if (waits) call.press(Key::enter);
            // Without a wait the work succeeds at once. With one, the Enter above has said "no"
            // and the work reports failure.
            EXPECT_EQ(call.answer(), !waits);
        });
    }
}

// Adds a result, waits for `gate` to be closed, and saves, answering yes to every question.
[[noreturn]] void run_station(int number, int gate) {
    add_result(make_result("Poste " + std::to_string(number), static_cast<float>(number % 7)));
    char unused = 0;
    // Nobody writes to the pipe. The read returns 0 only when the last writing end is closed, and
    // until then the station waits.
    if (read(gate, &unused, 1) != 0) _exit(EXIT_FAILURE);
    Call<bool> prompt(ask_save_modified_desk);
    while (!prompt.ended()) answer_yes(prompt);
    // A save that reported success but left the desk modified counts as a failure.
    _exit(prompt.answer() == true && !desk().modified ? EXIT_SUCCESS : EXIT_FAILURE);
}

// With room for every result.
void save_at_once(int stations) {
    // Otherwise the lower marks would drop off the list and the number of results would not show a
    // lost one.
    set_parameter(parameter::RESULTS_KEPT, MAX_RESULTS);
    std::array<int, 2> gate{};
    ASSERT_EQ(pipe(gate.data()), 0);
    for (int number = 0; number < stations; ++number) {
        // The parent goes on to start the next station; only the child gets past this line.
        if (fork() != 0) continue;
        // Each child holds a copy of the writing end. Left open, it would keep the stations
        // waiting for ever.
        close(gate[1]);
        run_station(number, gate[0]);
    }
    // With the last copy closed, all the waiting stations start together.
    close(gate[1]);
    // Collects every child until none is left; a status other than 0 is a station that did not
    // save.
    for (int status = 0; wait(&status) > 0;) EXPECT_EQ(status, 0);
}

TEST(SharedDesk, TwentyFiveStationsSaveAtOnceAfterOneWasKilledHoldingTheFile) {
    constexpr int STATIONS = 25;
    start_with_class_desk(STATIONS);
    const pid_t holder = fork();
    if (holder == 0) {
        const File held = hold("CM2.RZE");
        // Stops itself with the file still open, so the lock is held by a process that does
        // nothing.
        raise(SIGSTOP);
    }
    // `WUNTRACED` makes the wait return when the child stops, by which time it holds the file.
    waitpid(holder, nullptr, WUNTRACED);
    EXPECT_EQ(hold("CM2.RZE").error(), OpenError::busy);
    kill(holder, SIGKILL);
    // Collected here, because the loop in `save_at_once` would count the killed holder as a
    // station that failed.
    waitpid(holder, nullptr, 0);

    save_at_once(STATIONS);
    // The two stored results and one from each station: 27, none lost to another station's save.
    EXPECT_EQ(names_in_file("CM2.RZE").size(), 2U + STATIONS);
}

// Each sets out to make the files that are not there yet, and only one of them can.
TEST(SharedDesk, TwentyFiveStationsSaveTheFirstResultsOfADeskAtOnce) {
    constexpr int STATIONS = 25;
    start_with_class_desk(STATIONS);
    // The two results are already in the memory of every station, so each may write them again,
    // yet they must appear only once.
    remove(in_folder("CM2.RZE"));
    ASSERT_FALSE(exists(in_folder("burvask.bur")));
    save_at_once(STATIONS);
    EXPECT_EQ(names_in_file("CM2.RZE").size(), 2U + STATIONS);
    EXPECT_EQ(decode_desk_list_file(read_file(in_folder("burvask.bur"))), "CM2.ZEP");
}

// Each station ends three exercises, as a lesson ranks them, and saves after each; all at once.
constexpr int ROUNDS = 3;

ResultRecord result_of_round(int rank) {
    // Every rank has a mark of its own, 0.25 apart: rank 0 gets 0.01 and rank 74 gets 18.51.
    return make_result("P" + std::to_string(rank), 0.25F * static_cast<float>(rank) + 0.01F);
}

bool play_rounds(int number) {
    bool saved = true;
    for (int round = 0; round < ROUNDS; ++round) {
        // Gives each station its own ranks: station 4 plays 12, 13 and 14, so no two results are
        // the same.
        desk().results.working = result_of_round(number * ROUNDS + round);
        // Goes through the ranking with its limit, so low marks can drop out of a station's own
        // list before it saves.
        insert_new_result(desk().results, desk().parameters.value(parameter::RESULTS_KEPT));
        desk().modified = true;
        // The prompt stands before `&&`, so each round is saved even if an earlier one failed, and
        // one failure is enough for a false result.
        saved = ask_save_modified_desk() && saved;
    }
    return saved;
}

void save_rounds_at_once(int stations) {
    std::array<int, 2> gate{};
    ASSERT_EQ(pipe(gate.data()), 0);
    for (int number = 0; number < stations; ++number) {
        if (fork() != 0) continue;
        // As in `save_at_once`, the child's copy has to go before it waits, or the gate would
        // never open.
        close(gate[1]);
        char unused = 0;
        if (read(gate[0], &unused, 1) != 0) _exit(EXIT_FAILURE);
        Call<bool> rounds([number] { return play_rounds(number); });
        while (!rounds.ended()) answer_yes(rounds);
        _exit(rounds.answer() == true ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(gate[1]);
    for (int status = 0; wait(&status) > 0;) EXPECT_EQ(status, 0);
}

// Beside a file that holds a few results, and one that holds more than the limit, as an older one
// may.
TEST(SharedDesk, TwentyFiveStationsKeepTheBestResultsOfTheWholeClassAtTheLimit) {
    constexpr int STATIONS = 25;
    using MakeFormat = DeskFormat (*)();
    // Two stored results leave the list short of the limit, 30 are already over it.
    for (const auto& [format, stored] : {std::pair<MakeFormat, int>{vask::make_desk_format, 2},
                                         {vask::make_desk_format, 30},
                                         {tolba::make_desk_format, 2},
                                         {tolba::make_desk_format, 30}}) {
        reset_program_folder();
        in_own_process([&] {
            start_desk(format(), STATIONS);
            const Text name = "CM2." + desk_format().extension;
            const Results older = ranked_results(stored);
            write_desk(name.to_utf8(), older);
            ASSERT_TRUE(load_desk_file(program_folder(), name).loaded);
            const int kept = desk().parameters.value(parameter::RESULTS_KEPT);
            ASSERT_EQ(kept, 25);

            save_rounds_at_once(STATIONS);
            // Works out what a single station would keep: the stored results and the 75 new ones,
            // best first, cut to the limit. From 77 or 105 results 25 remain.
            Results all = older;
            for (int rank = 0; rank < STATIONS * ROUNDS; ++rank) {
                all.push_back(result_of_round(rank));
            }
            // Stable, so that equal marks keep the order in which they were stored.
            std::ranges::stable_sort(all, std::greater{}, &ResultRecord::mark);
            all.resize(kept);
            // The file has to match by name and order, whatever the order in which the stations
            // got to save.
            EXPECT_EQ(names_in_file(results_file_name(name, desk_format()).to_utf8()),
                      names_of(all))
                << name;
        });
    }
}

// --- A folder that pupils of several accounts share ---

// Accounts that need no entry in the system's lists, as the root account may take them.
constexpr gid_t CLASS_GROUP = 61'000;
// Each account's own group has the same number as the account, so a new file would get the wrong
// group unless something sets it.
constexpr uid_t FIRST_PUPIL = 61'001;
constexpr uid_t SECOND_PUPIL = 61'002;

// A pupil's account, whose own group is not the class's, with the umask that the set-up asks for.
void become_pupil(uid_t account, bool in_class_group = true) {
    const gid_t groups[] = {CLASS_GROUP};
    // The order matters: once `setuid` has given up the root account, groups can no longer be
    // changed.
    if (setgroups(in_class_group ? 1 : 0, groups) != 0 || setgid(account) != 0 ||
        setuid(account) != 0) {
        // Going on under the wrong account would make the rights checks meaningless.
        std::abort();
    }
    // Leaves the group its right to write, so that a file made by one pupil can be written by the
    // next.
    umask(002);
}

// The teacher's set-up, word for word: a fresh desk that has no results file yet.
bool set_up_class_folder(const Path& folder) {
    const std::string quoted = "'" + folder.string() + "'";
    const std::string commands = "chgrp -R " + std::to_string(CLASS_GROUP) + " " + quoted +
                                 " && chmod -R g+w " + quoted + " && find " + quoted +
                                 " -type d -exec chmod g+s {} +";
    struct stat status {};
    // The commands may succeed without the bit or the group being kept, so both are read back.
    return std::system(commands.c_str()) == 0 && stat(folder.c_str(), &status) == 0 &&
           (status.st_mode & S_ISGID) != 0 && status.st_gid == CLASS_GROUP;
}

// A file as it was before a save, held open so that its number stays its own.
struct FileBefore {
    // As long as it is open, the system cannot give the old file's inode number to a new one.
    int descriptor = -1;
    Bytes content;
};

std::map<std::string, FileBefore> hold_files_of(const Path& folder) {
    std::map<std::string, FileBefore> files;
    for (const char* name : {"DEFAUT.ZEP", "DEFAUT.RZE", "burvask.bur"}) {
        const Path path = folder / name;
        // Files that are not there are left out, so the size of the map tells how many there were.
        if (exists(path)) files[name] = {open(path.c_str(), O_RDONLY | O_CLOEXEC), read_file(path)};
    }
    return files;
}

// Every file that was there has given its place to a new one with its group and rights, and was
// not written.
void expect_each_replaced_whole(const Path& folder, const std::map<std::string, FileBefore>& files,
                                const char* saver) {
    for (const auto& [name, before] : files) {
        struct stat held {};
        struct stat named {};
        ASSERT_EQ(fstat(before.descriptor, &held), 0);
        ASSERT_EQ(stat((folder / name).c_str(), &named), 0);
        // Another inode under the same name means that a new file was put in place and the old one
        // was not rewritten.
        EXPECT_NE(held.st_ino, named.st_ino) << name << " after " << saver;
        EXPECT_EQ(named.st_gid, CLASS_GROUP) << name << " after " << saver;
        EXPECT_EQ(named.st_mode, held.st_mode) << name << " after " << saver;
        // One byte more than before, so that a file that has grown is noticed as well.
        Bytes content(before.content.size() + 1);
        // A failed read gives -1, which becomes an empty content and fails the comparison.
        content.resize(
            std::max<ssize_t>(pread(before.descriptor, content.data(), content.size(), 0), 0));
        EXPECT_EQ(content, before.content) << name << " after " << saver;
        close(before.descriptor);
    }
}

TEST(ClassFolder, TwoAccountsOfOneGroupSaveInTurnThroughNewFilesAndBothResultsAreKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only the root account may take other accounts";
    const Path folder = in_folder("classe");
    in_own_process([&] {
        start_desk(vask::make_desk_format(), SHARED);
        create_directory(folder);
        write_desk("classe/DEFAUT.ZEP");
        // Writing the desk makes a results file too; without it the first pupil has to make one.
        remove(folder / "DEFAUT.RZE");
        write_file(folder / "burvask.bur", encode_desk_list_file("DEFAUT.ZEP"));
    });
    // Lets the pupils' accounts pass through to the class folder.
    permissions(program_folder(), std::filesystem::perms(0755));
    if (!set_up_class_folder(folder)) GTEST_SKIP() << "the folder takes no group or setgid bit";

    struct Pupil {
        uid_t account;
        const char* name;
        float mark;
        // The first pupil finds the desk and the list, the second also the results that the first
        // one made.
        std::size_t files_there;  // before the save
    };
    for (const Pupil& pupil :
         {Pupil{FIRST_PUPIL, "Léa", 15, 2}, Pupil{SECOND_PUPIL, "Tom", 12, 3}}) {
        const std::map<std::string, FileBefore> before = hold_files_of(folder);
        EXPECT_EQ(before.size(), pupil.files_there);
        in_own_process([&] {
            start_desk(vask::make_desk_format(), SHARED);
            // Set after the desk has been started, so that the program looks in the class folder
            // and not in the test's own.
            program().program_dir = folder;
            become_pupil(pupil.account);
            Call<bool> lesson([&] {
                load_start_up_desk();
                add_result(make_result(pupil.name, pupil.mark));
                return ask_save_modified_desk();
            });
            EXPECT_FALSE(shows(READ_ONLY)) << pupil.name;
            while (!lesson.ended()) answer_yes(lesson);
            EXPECT_EQ(lesson.answer(), true) << pupil.name;
        });
        // Run by the parent, which is still the root account, after each pupil's process has
        // ended.
        expect_each_replaced_whole(folder, before, pupil.name);
    }
    permissions(program_folder(), std::filesystem::perms::owner_all);
    const std::optional<Results> kept =
        decode_results_file(read_file(folder / "DEFAUT.RZE"), ResultLayout::arithmetic);
    ASSERT_TRUE(kept);
    // Both by mark, 15 before 12: the second account has read the first one's file and kept its
    // result.
    EXPECT_EQ(names_of(*kept), (Names{"Léa", "Tom"}));
}

// Without the set-up's setgid folder, an account outside the class's group may write the files, but
// a copy of its own could not keep their group: they are written in place, and keep it.
TEST(ClassFolder, ASaveThatCouldNotKeepTheFilesGroupWritesThemInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "only the root account may take other accounts";
    const Path folder = in_folder("classe");
    in_own_process([&] {
        start_desk(vask::make_desk_format(), SHARED);
        create_directory(folder);
        write_desk("classe/DEFAUT.ZEP", ranked_results(2));
        write_file(folder / "burvask.bur", encode_desk_list_file("DEFAUT.ZEP"));
    });
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Gives the files the class's group by hand, while the folder gets no setgid bit to pass
        // it on.
        ASSERT_EQ(chown(entry.path().c_str(), 0, CLASS_GROUP), 0);
        permissions(entry, std::filesystem::perms(0666));
    }
    // The account could make new files here and put them in place, so rights are not what keeps it
    // from doing so.
    permissions(folder, std::filesystem::perms::all);
    permissions(program_folder(), std::filesystem::perms(0755));
    std::map<std::string, ino_t> numbers;
    for (const char* name : {"DEFAUT.ZEP", "DEFAUT.RZE", "burvask.bur"}) {
        struct stat status {};
        ASSERT_EQ(stat((folder / name).c_str(), &status), 0);
        // The inode numbers have to be the same afterwards, the opposite of what the previous test
        // asks for.
        numbers[name] = status.st_ino;
    }
    in_own_process([&] {
        start_desk(vask::make_desk_format(), SHARED);
        program().program_dir = folder;
        // Outside the class's group, an account may not give a file of its own to that group.
        become_pupil(FIRST_PUPIL, false);
        Call<bool> lesson([&] {
            load_start_up_desk();
            add_result(make_result("Léa", 15));
            return ask_save_modified_desk();
        });
        while (!lesson.ended()) answer_yes(lesson);
        EXPECT_EQ(lesson.answer(), true);
    });
    permissions(program_folder(), std::filesystem::perms::owner_all);
    for (const auto& [name, number] : numbers) {
        struct stat status {};
        ASSERT_EQ(stat((folder / name).c_str(), &status), 0);
        EXPECT_EQ(status.st_ino, number) << name;
        EXPECT_EQ(status.st_gid, CLASS_GROUP) << name;
    }
    // Writing in place must still join the stored results with the new one.
    EXPECT_EQ(names_in_file("classe/DEFAUT.RZE"), (Names{"Léa", "E1", "E2"}));
}

// --- A folder that may only be read ---

struct Classroom {
    DeskFormat (*format)();
    Trainer (*trainer)();
    int stations;
    // Enter and read, but make, rename or remove nothing, unless a case says otherwise.
    std::filesystem::perms folder = std::filesystem::perms(0555);
};

// The folder as a pupil's account finds it when only the teacher may change its files: a desk that
// the list file names, with two results.
void lay_out_read_only_folder(const Classroom& classroom) {
    namespace fs = std::filesystem;
    init_desk(classroom.format());
    const Text name = "CM2." + desk_format().extension;
    write_desk(name.to_utf8(), ranked_results(2));
    write_file(in_folder(desk_format().list_file.to_utf8()), encode_desk_list_file(name));
    for (const fs::directory_entry& entry : fs::directory_iterator(program_folder())) {
        if (entry.is_regular_file()) permissions(entry, fs::perms(0444));
    }
    // Comes last, as the files above could not be made in a closed folder by an ordinary account.
    permissions(program_folder(), classroom.folder);
}

TEST(ReadOnlyFolder, TheTrainersOpenItsDeskWithResultsAndSayWhenTheyCannotSave) {
    for (const Classroom& classroom :
         {Classroom{vask::make_desk_format, vask::make_trainer, 1},
          Classroom{vask::make_desk_format, vask::make_trainer, SHARED},
          Classroom{vask::make_desk_format, vask::make_trainer, SHARED,
                    std::filesystem::perms::all},
          Classroom{tolba::make_desk_format, tolba::make_trainer, SHARED},
          Classroom{tolba::make_single_station_desk_format, tolba::make_single_station_trainer,
                    1}}) {
        reset_program_folder();
        lay_out_read_only_folder(classroom);
        const std::map<Path, Bytes> before = folder_content();
        in_own_process([&] {
            // Before the trainer starts, so that start-up meets the same rights as the later
            // saves.
            become_unprivileged_user();
            program().shared_mode_arg = classroom.stations;
            Session session([&] { run_trainer(classroom.trainer()); });
            session.press(Key::enter);
            ASSERT_SHOWS(READ_ONLY);
            session.press(Key::enter);
            ASSERT_FALSE(session.ended()) << screen_text();
            // Said once and dismissed, the message does not come back, and the desk is loaded with
            // its results.
            EXPECT_FALSE(shows(READ_ONLY));
            EXPECT_EQ(copy_desk_name_without_extension(), "CM2");
            EXPECT_EQ(names_in_memory(), (Names{"E1", "E2"}));

            add_result(make_result("Zoé", 12));
            session.press_ctrl('W');
            session.press(Key::enter);
            // The attempt to save is reported, and the program is still running afterwards.
            ASSERT_SHOWS("Erreur d'écriture !");
            while (shows("Erreur d'écriture !")) session.press(Key::enter);
            session.press_ctrl('Q');
            ASSERT_SHOWS("Voulez-vous sauvegarder CM2 (O/N) ?");
            session.press(Key::enter);
            ASSERT_SHOWS("Bureau non sauvegardé !");
            session.press(Key::enter);
            // After a save that failed, leaving is given up and the pupil is back in the program,
            // not one step from the exit.
            EXPECT_FALSE(shows("Confirmez-vous votre sortie du programme (O/N) ?"));
            session.press_ctrl('Q');
            // Declining the save is the way out: the next question is then whether to leave.
            session.type("n\r");
            ASSERT_SHOWS("Confirmez-vous votre sortie du programme (O/N) ?");
            session.type("o\r");
            EXPECT_EQ(world().exit_code, 0);
        });
        // Neither the failed saves nor the exit may leave a trace, not even a copy.
        EXPECT_EQ(folder_content(), before) << "with " << classroom.stations << " stations";
        permissions(program_folder(), std::filesystem::perms::owner_all);
    }
}

// A pupil's account finds the desk that the list file names, and its results unless `results`
// says otherwise; it may write the files if `files` lets everybody, and the folder likewise.
TEST(ReadOnlyFolder, IsSaidToBeSoOnceWhenADeskIsOpenedThereAndOnlyThen) {
    using std::filesystem::perms;
    // Here `results` tells whether the results file exists, and `read_only` whether the message is
    // expected.
    struct Case {
        perms folder;
        perms files;
        bool results;
        bool read_only;
    };
    // Writable files are enough in a closed folder, but only if the results file exists, since
    // none can be made there. Read-only files call for the message even in an open folder. With
    // 0644 only the owner may write, and the pupil's account is not the owner.
    for (const auto& [folder, files, results, read_only] :
         {Case{perms(0555), perms(0444), true, true}, Case{perms(0555), perms(0666), true, false},
          Case{perms(0777), perms(0444), true, true}, Case{perms(0555), perms(0666), false, true},
          Case{perms(0777), perms(0644), false, true},
          Case{perms(0777), perms(0666), false, false}}) {
        reset_program_folder();
        in_own_process([&] {
            start_desk(vask::make_desk_format(), SHARED);
            write_desk("CM2.ZEP", ranked_results(2));
            write_file(in_folder("burvask.bur"), encode_desk_list_file("CM2.ZEP"));
            if (!results) remove(in_folder("CM2.RZE"));
            for (const char* name : {"CM2.ZEP", "CM2.RZE", "burvask.bur"}) {
                // The results file may have been removed just above, and its rights cannot be set
                // then.
                if (exists(in_folder(name))) permissions(in_folder(name), files);
            }
            permissions(program_folder(), folder);
            become_unprivileged_user();
            const std::string setup = "folder " + std::to_string(static_cast<int>(folder)) +
                                      ", files " + std::to_string(static_cast<int>(files)) +
                                      (results ? "" : ", no results file");

            // One call for both openings, so that what start-up has already said is still in
            // effect when the desk is opened again.
            Call<bool> start_then_open([] {
                load_start_up_desk();
                return run_desk_file_selector(SelectorMode::open);
            });
            EXPECT_EQ(shows(READ_ONLY), read_only) << setup;
            if (read_only) start_then_open.press(Key::enter);
            // The selector follows directly, so the message took one Enter and no more.
            ASSERT_SHOWS("Sélection : CM2.ZEP");
            start_then_open.press(Key::enter);
            // Opening the desk again says it again: once for each opening, not once for the whole
            // run.
            EXPECT_EQ(shows(READ_ONLY), read_only) << setup;
            if (read_only) start_then_open.press(Key::enter);
            EXPECT_EQ(start_then_open.answer(), true);
        });
    }
    permissions(program_folder(), perms::owner_all);
}

}  // namespace
}  // namespace brindolet::test

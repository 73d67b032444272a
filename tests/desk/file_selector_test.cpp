/*
 * Tests how a desk is chosen, saved, opened and deleted by name, first on the selector's state and
 * then on the running screen. The list, path and key tests build a FileSelectorState or a
 * SearchPath and call the functions directly, without a session. The others start
 * run_desk_file_selector through selector(), play keys and mouse on it, and read the screen, the
 * answer, the global desk() and the files on disk. The desk is shared by a whole process, so the
 * screen tests that go through several modes or trainers run each in a process of its own.
 */
#include <filesystem>

#include "desk/desk_fixture.h"
#include "desk/files/desk_files.h"
#include "desk/files/desk_names.h"
#include "desk/files/file_images.h"
#include "desk/selector/selector_state.h"

namespace brindolet::test {
namespace {

// Screen cells of the arithmetic trainer's selector.
const Point PARENT_BUTTON = cell_centre(20, 14);
const Point DOWN_ARROW = cell_centre(36, 25);
const Point THUMB_TOP = cell_centre(36, 17);
constexpr int FIRST_ROW = 17;

Text first_entry() {
    // Seven characters reach the first digit after DEFAUT, enough to tell DEFAUT1 from DEFAUT3
    // once the list has scrolled.
    return row_text(FIRST_ROW).from(20).first(7);
}

Call<bool> selector(SelectorMode mode) {
    // Call hands its own address to the command it plays, so it must not be moved; returned like
    // this, it is built directly in the caller's variable.
    return Call<bool>([mode] { return run_desk_file_selector(mode); });
}

void enter_name(Session& session, const Text& name) {
    // Twelve is the longest name the field takes, eight characters, a dot and three, so whatever
    // was proposed is gone before typing starts.
    for (int i = 0; i < 12; ++i) session.press(Key::backspace);
    session.type(name);
    session.press(Key::enter);
}

Text listed_desk() {
    return decode_desk_list_file(read_file(in_folder("burvask.bur")));
}

FileSelectorState state_in_folder(SelectorMode mode) {
    return start_file_selector(mode, make_search_path(program_folder(), "*.zep"), "DEFAUT.ZEP",
                               "ZEP");
}

TEST(FileList, DirectoriesComeFirstThenMatchingFilesAtMost300) {
    start_desk();
    for (const char* file :
         {"b.zep", "A.ZEP", "zoo/X.ZEP", "Année 1994.95 bis/X.ZEP", ".git/X.ZEP"}) {
        write_desk(file);
    }
    std::vector<Text> texts;
    for (const SelectorEntry& entry : list_directory_entries({program_folder(), "*.zep"})) {
        texts.push_back(entry_text(entry));
    }
    // Entry texts hold a mark and at most twelve characters, hence the cut after "1994.9". The
    // hidden .git and the .RZE files are left out, case does not count for the mask, and an empty
    // row closes the list.
    EXPECT_EQ(texts,
              (std::vector<Text>{"#Année 1994.9", "#zoo", " A.ZEP", " b.zep", " --------.---"}));
    // Two directories, A.RZE and b.RZE, and the empty row make 5: the mask does not apply to
    // directories.
    EXPECT_EQ(list_directory_entries({program_folder(), "?.r*"}).size(), 5U);

    // This brings the folder to 314 entries that could be listed; 300 are kept, directories
    // included, and the empty row makes 301.
    for (int i = 0; i < 310; ++i) write_file(in_folder(std::to_string(i) + ".ZEP"), {});
    EXPECT_EQ(list_directory_entries({program_folder(), "*.zep"}).size(), 301U);
}

TEST(FileList, OnlyOpeningCompletesTheFirstLettersOfAName) {
    start_desk();
    // CE is also the beginning of CE1, so the exact name has to win over a completion.
    for (const char* file : {"CM2.ZEP", "CE.ZEP", "CE1.ZEP"}) write_desk(file);
    // A desk is saved with the trainer's extension, whatever extension was typed.
    const std::vector<std::array<Text, 4>> typed_opened_saved_deleted{
        {"cm", "CM2.ZEP", "cm", "cm"},
        {"cm2", "CM2.ZEP", "CM2.ZEP", "CM2.ZEP"},
        {"CE", "CE.ZEP", "CE.ZEP", "CE.ZEP"},
        {"CE.ABC", "CE.ABC", "CE.ZEP", "CE.ABC"},
        {"", "", "", ""},
    };
    for (const auto& [typed, opened, saved, deleted] : typed_opened_saved_deleted) {
        for (const auto& [mode, chosen] : {std::pair{SelectorMode::open, opened},
                                           {SelectorMode::save, saved},
                                           {SelectorMode::remove, deleted}}) {
            FileSelectorState state = state_in_folder(mode);
            state.name_field.set_text(typed);
            EXPECT_EQ(chosen_name(state), chosen) << typed;
        }
    }
}

TEST(FileList, ANameNeverStandsForSomebodyElsesFile) {
    start_desk();
    // CM2.KIB and cm2.kib are two files or one depending on the file system, so the choice is
    // compared in capitals. "CM 2.KIB" must not be taken for CM2, and CE.RKI, with another
    // extension, must not complete CE.
    for (const char* file : {"CM 2.KIB", "CM2.KIB", "cm2.kib", "CM2.RKI", "CM2.ZEP", "CE.RKI"}) {
        write_file(in_folder(file), {});
    }
    FileSelectorState state = start_file_selector(
        SelectorMode::remove, make_search_path(program_folder(), "*.*"), "CM2", "KIB");
    EXPECT_EQ(upper_case(chosen_name(state)), "CM2.KIB");
    state.name_field.set_text("CE");
    EXPECT_EQ(chosen_name(state), "CE");

    for (int index = 0; index < state.entry_count(); ++index) {
        select_selector_row(state, index);
        EXPECT_EQ(chosen_name(state), Text(state.entries[index].name));
    }
}

TEST(SearchPath, IsShownWholeUnlessItsBeginningIsVisiblyLeftOut) {
    // Lines of up to 33 characters show whole: the path in /home/enseignante has just 33, while
    // the one in /root would need 34 and loses its first directory. A last directory too long by
    // itself is cut inside its name.
    const std::vector<std::pair<Path, Text>> directory_line{
        {"/", "/*.zep"},
        {"/classe/cm2", "/classe/cm2/*.zep"},
        {"/home/enseignante/brindolet", "/home/enseignante/brindolet/*.zep"},
        {"/root/.local/share/brindolet", ".../.local/share/brindolet/*.zep"},
        {"/home/marie/.local/share/brindolet", ".../.local/share/brindolet/*.zep"},
        {"/école/un répertoire au nom vraiment très long", "...u nom vraiment très long/*.zep"},
    };
    for (const auto& [directory, line] : directory_line) {
        const SearchPath path{directory, "*.zep"};
        EXPECT_EQ(search_path_line(path), line) << directory;
        EXPECT_LE(line.length(), DIRECTORY_LINE_WIDTH);
        // The dots are no directory: an untouched line has to lead back to the full path, hidden
        // part included.
        EXPECT_EQ(read_search_path_line(line, path).directory, directory) << line;
    }
}

TEST(SearchPath, AnEditedLineIsReadFromWhatItShows) {
    // Long enough that only cm2 still shows behind the dots, so the lines below depend on the
    // hidden part of the current directory.
    const Path deep = in_folder("un répertoire au nom vraiment très long/cm2");
    create_directories(deep / "a");
    const SearchPath current = make_search_path(deep / "", "*.zep");
    ASSERT_EQ(search_path_line(current), Text(".../cm2/*.zep"));

    // A line that begins with the dots or without a slash starts from the current directory, one
    // that begins with a slash from the root. Without a mask the current one stays; backslashes
    // and other capitals are accepted, and ".." stops at the root.
    const std::vector<std::tuple<Text, Path, Text>> cases{
        {".../cm2/*.*", deep, "*.*"},
        {"...\\CM2\\A\\", deep / "a", "*.zep"},
        {"c*.zep", deep, "c*.zep"},
        {"a/../a/*.zep", deep / "a", "*.zep"},
        {"../cm2/a/*.zep", deep / "a", "*.zep"},
        {"/cm2/*.zep", "/cm2", "*.zep"},
        {"/usr/*.zep", "/usr", "*.zep"},
        {"/../../../../../../*.zep", "/", "*.zep"},
    };
    for (const auto& [line, directory, mask] : cases) {
        const SearchPath read = read_search_path_line(line, current);
        EXPECT_EQ(read.directory, directory) << line;
        EXPECT_EQ(read.mask, mask) << line;
    }
}

TEST(SelectorKeys, EditTheNameAndScrollBeforeTheyLeaveThePage) {
    start_desk();
    for (int i = 0; i < 8; ++i) write_desk("A" + std::to_string(i) + ".ZEP");
    write_desk("DEFAUT.ZEP");
    FileSelectorState state = state_in_folder(SelectorMode::save);
    // The state carries over: each expectation starts where the keys of the one before left the
    // cursor and the list.
    const auto after = [&](std::initializer_list<Key> keys, const Text& typed = "") {
        for (const Key key : keys) apply_selector_key(state, key_word(key));
        for (const char character : typed) apply_selector_key(state, key_word(character));
        return state.name_field.text;
    };
    // DEFAUT.ZEP is row 8, after A0 to A7, and opens at the top of the page. The first Up
    // therefore only scrolls, to 7, and the second one changes the name.
    EXPECT_EQ(state.first_visible, 8);
    EXPECT_EQ(after({Key::up}), "DEFAUT.ZEP");
    EXPECT_EQ(state.first_visible, 7);
    EXPECT_EQ(after({Key::up}), "A7.ZEP");
    EXPECT_EQ(after({Key::home, Key::tab}, "B"), "B7.ZEP");
    // Del removes the 7, then the digits 2 to 8 fill the name up to eight characters; the 9 is
    // refused.
    EXPECT_EQ(after({Key::del, Key::insert}, "23456789"), "B2345678.ZEP");
    // Right cannot go past the end, so Left stops before the P and Backspace takes the E.
    EXPECT_EQ(after({Key::end, Key::right, Key::left, Key::backspace}), "B2345678.ZP");
    // The way up to the directory line and back chooses a row afresh, so a letter replaces the
    // whole name again.
    EXPECT_EQ(after({Key::page_up, Key::down, Key::down, Key::down}, "N"), "N");
}

// As the new-name line shows it, "--------.---": a letter that would not fit is refused, so that
// the name in the field is the name saved.
TEST(SelectorKeys, TheNameFieldTakesEightCharactersADotAndThree) {
    const struct {
        std::vector<Key> keys;
        const char* typed;
        const char* field;
    } cases[] = {
        {{}, "MONBUREAU", "MONBUREA"},
        {{}, "CM2DUBOURG.ZEP", "CM2DUBOU.ZEP"},
        {{}, "CM2.ZEPX", "CM2.ZEP"},
        {{}, "CM2..", "CM2."},
        {{Key::home, Key::insert}, "MON", "MODEFAUT.ZEP"},
        {{Key::home}, "CM2DUBOURG", "CM2DUB.ZEP"},
    };
    start_desk();
    for (const auto& [keys, typed, field] : cases) {
        FileSelectorState state = state_in_folder(SelectorMode::save);
        // The field is emptied where no key comes first. Elsewhere the proposed DEFAUT.ZEP stays,
        // and its six letters leave room for just two inserted ones, so MON gives MODEFAUT.
        if (keys.empty()) state.name_field.set_text("");
        for (const Key key : keys) apply_selector_key(state, key_word(key));
        for (const char character : Text(typed)) apply_selector_key(state, key_word(character));
        EXPECT_EQ(state.name_field.text, field) << typed;
    }
}

// "%" stands for the trainer's extension and "$" for its first two letters.
Text with_extension(const char* text, const Text& extension) {
    Text out;
    for (const char character : Text(text)) {
        // With ZEP, "CM1.%" becomes CM1.ZEP and "DEFAUT.$" becomes DEFAUT.ZE, so one table serves
        // both trainers.
        if (character == '%') {
            out += extension;
        } else if (character == '$') {
            out += extension.first(2);
        } else {
            out += Text::repeated(character, 1);
        }
    }
    return out;
}

// Over the proposed name "DEFAUT", or in the emptied field: what shows, and the name saved.
TEST(SelectorKeys, TheNameSavedIsTheOneThatShowsWithTheTrainersExtension) {
    // Extension letters are taken only as far as they follow the trainer's own: after Backspace
    // leaves DEFAUT.ZE, the letters of CM1 are refused, and CM1.ABC stops at its dot. A first
    // letter replaces the proposed name, but once a cursor or editing key has been pressed the
    // name is edited in place. Moving to another row and back makes it replaceable again.
    const struct {
        bool emptied;
        std::vector<Key> keys;
        const char* typed;
        const char* field;
        const char* saved;
    } cases[] = {
        {false, {}, "CM1", "CM1", "CM1.%"},
        {false, {Key::backspace}, "CM1", "DEFAUT.$", "DEFAUT.%"},
        {false, {Key::end}, "1", "DEFAUT.%", "DEFAUT.%"},
        {false, {Key::left, Key::right}, "X", "DEFAUT.%", "DEFAUT.%"},
        {false, {Key::insert}, "X", "DEFAUT.%", "DEFAUT.%"},
        {false, {Key::down, Key::up}, "B", "B", "B.%"},
        {false, {Key::home}, "CM2DUBOURG", "CM2DUB.%", "CM2DUB.%"},
        {false, {Key::home, Key::insert}, "MON", "MODEFAUT.%", "MODEFAUT.%"},
        {true, {}, "MONBUREAU1.%X", "MONBUREA.%", "MONBUREA.%"},
        {true, {}, "CM1.ABC", "CM1.", "CM1.%"},
        {true, {}, "CM1.$", "CM1.$", "CM1.%"},
        {true, {}, "CM2..", "CM2.", "CM2.%"},
        {true, {}, "ABCDEFGH.%", "ABCDEFGH.%", "ABCDEFGH.%"},
        // Erasing the dot may not join more than eight characters, nor anything else go past them.
        {false,
         {Key::end, Key::left, Key::left, Key::left, Key::backspace},
         "",
         "DEFAUT.%",
         "DEFAUT.%"},
        {false,
         {Key::home, Key::right, Key::right, Key::right, Key::right, Key::right, Key::right,
          Key::del},
         "",
         "DEFAUT.%",
         "DEFAUT.%"},
    };
    for (const auto make_format : {vask::make_desk_format, tolba::make_desk_format}) {
        const DeskFormat format = make_format();
        start_desk(format);
        const Text extension = format.extension;
        write_desk(("DEFAUT." + extension).to_utf8());
        for (const auto& [emptied, keys, typed, field, saved] : cases) {
            FileSelectorState state = start_file_selector(
                SelectorMode::save, make_search_path(program_folder(), "*." + extension),
                "DEFAUT." + extension, extension);
            if (emptied) state.name_field.set_text("");
            for (const Key key : keys) apply_selector_key(state, key_word(key));
            for (const char character : with_extension(typed, extension)) {
                apply_selector_key(state, key_word(character));
            }
            EXPECT_EQ(state.name_field.text, with_extension(field, extension)) << typed;
            // The name goes through both steps of a save: CM1 alone in the field has no extension
            // until complete_desk_name adds it.
            EXPECT_EQ(complete_desk_name(chosen_name(state), format),
                      with_extension(saved, extension))
                << typed;
        }
    }
}

// Starts each trainer's desk, in both builds of Tressalie, and plays with its extension.
void in_each_desk_format(void (*play)(const Text& extension)) {
    for (const auto make_format : {vask::make_desk_format, tolba::make_desk_format,
                                   tolba::make_single_station_desk_format}) {
        // desk() and the program's hooks are global, so each trainer gets a fresh process. play is
        // a plain function pointer, so a test can pass only a lambda that captures nothing.
        in_own_process([make_format, play] {
            start_desk(make_format());
            play(desk_format().extension);
        });
    }
}

TEST(FileSelector, ANameTypedTooLongIsSavedAsTheFieldShowsItInEveryTrainer) {
    in_each_desk_format([](const Text& extension) {
        Call<bool> save = selector(SelectorMode::save);
        enter_name(save, "MONBUREAU");
        ASSERT_SHOWS("Voulez-vous recopier DEFAUT." + extension + " dans MONBUREA." + extension +
                     " (O/N) ?");
        save.click(*find_text("CONFIRMER"));
        EXPECT_EQ(save.answer(), true);
        EXPECT_EQ(desk().name, "MONBUREA." + extension);
        EXPECT_TRUE(exists(in_folder(("MONBUREA." + extension).to_utf8())));
    });
}

TEST(FileSelector, TheFirstLetterTypedReplacesTheProposedNameInEveryTrainer) {
    in_each_desk_format([](const Text& extension) {
        Call<bool> save = selector(SelectorMode::save);
        ASSERT_SHOWS("Sélection : DEFAUT." + extension);
        // No Backspace comes before: the c itself has to clear the proposed name. The carriage
        // return at the end stands for the Enter key.
        save.type("cm1\r");
        ASSERT_SHOWS("Voulez-vous recopier DEFAUT." + extension + " dans CM1." + extension +
                     " (O/N) ?");
        // Enter turns the copy down, unlike a click on CONFIRMER, so no file may appear.
        save.press(Key::enter);
        EXPECT_EQ(save.answer(), false);
        EXPECT_FALSE(exists(in_folder(("CM1." + extension).to_utf8())));
    });
}

TEST(FileSelector, SavesACopyUnderATypedName) {
    start_desk();
    // CM2 is on disk so that "cm" could be mistaken for its beginning; the save must make CM.ZEP
    // and leave CM2 and its results alone.
    write_desk("CM2.ZEP", ranked_results(2));
    add_result(make_result("Léa", 12));
    const std::vector<Colour> before = screen_pixels();
    Call<bool> save = selector(SelectorMode::save);
    EXPECT_SHOWS("<SAUVEGARDE>");
    enter_name(save, "cm");
    ASSERT_SHOWS("Voulez-vous recopier DEFAUT.ZEP dans CM.ZEP (O/N) ?");
    save.click(*find_text("CONFIRMER"));

    EXPECT_EQ(save.answer(), true);
    EXPECT_EQ(desk().name, "CM.ZEP");
    EXPECT_EQ(listed_desk(), "CM.ZEP");
    EXPECT_EQ(names_in_file("CM.RZE"), Names{"Léa"});
    EXPECT_EQ(names_in_file("CM2.RZE"), (Names{"E1", "E2"}));
    EXPECT_TRUE(screen_pixels() == before);
}

TEST(FileSelector, ANameThatCannotBeSavedOrOpenedOrDeletedIsReported) {
    for (const auto mode : {SelectorMode::open, SelectorMode::save, SelectorMode::remove}) {
        in_own_process([mode] {
            start_desk();
            // The desk really exists in A, so a typed name followed as a path would find it; the
            // name has to be refused instead.
            write_desk("A/B.ZEP");
            Call<bool> call = selector(mode);
            enter_name(call, "A/B.ZEP");
            if (mode == SelectorMode::remove) call.click(*find_text("CONFIRMER"));
            EXPECT_SHOWS(mode == SelectorMode::open ? "Erreur de lecture !"
                                                    : "Erreur d'écriture !");
            call.press(Key::enter);
            EXPECT_EQ(call.answer(), false);
            EXPECT_EQ(desk().name, "DEFAUT.ZEP");
            EXPECT_TRUE(exists(in_folder("A/B.ZEP")));
        });
    }
}

TEST(FileSelector, TheSingleStationBuildReportsAnUnopenableDeskFileTwice) {
    start_desk(tolba::make_single_station_desk_format());
    // A directory under the desk's own name makes the file impossible to open for writing.
    create_directory(in_folder("DEFAUT.KIB"));
    Call<bool> save = selector(SelectorMode::save);
    // The first Enter asks for the save, and the second closes one message and brings the other;
    // the Enter after the loop closes that one.
    for (int message = 0; message < 2; ++message) {
        save.press(Key::enter);
        EXPECT_SHOWS("Erreur d'écriture !");
    }
    save.press(Key::enter);
    EXPECT_EQ(save.answer(), false);
}

// Leaves the save prompt up, on the way to the "DEFAUT.ZEP" of another directory.
void choose_namesake_in_directory(Session& session) {
    // Up moves to the directory's row, which shows as SANS_NOM.ZEP. Enter then goes into it, and a
    // second Enter picks the DEFAUT.ZEP there; the desk in memory is modified, so its save is
    // offered first.
    session.press(Key::up);
    ASSERT_SHOWS("Sélection : SANS_NOM.ZEP");
    session.press(Key::enter);
    ASSERT_SHOWS("Sélection : DEFAUT.ZEP");
    session.press(Key::enter);
    ASSERT_SHOWS("Voulez-vous sauvegarder DEFAUT (O/N) ?");
}

struct OpeningOverAModifiedDesk : testing::Test {
    const Path other = "Classe de Mme Noël, 1994.95";

    OpeningOverAModifiedDesk() {
        start_desk();
        // Both desks are called DEFAUT.ZEP, so a save sent to the wrong directory would overwrite
        // the results of the one being opened.
        write_desk(other / "DEFAUT.ZEP", ranked_results(2));
        add_result(make_result("Léa", 12));
    }
};

TEST_F(OpeningOverAModifiedDesk, SavesItWhereItCameFrom) {
    Call<bool> open = selector(SelectorMode::open);
    choose_namesake_in_directory(open);
    // Enter accepts this save, unlike the question about a copy.
    open.press(Key::enter);
    EXPECT_EQ(open.answer(), true);
    EXPECT_EQ(names_in_file("DEFAUT.RZE"), Names{"Léa"});
    EXPECT_EQ(names_in_memory(), (Names{"E1", "E2"}));
    EXPECT_EQ(desk().home_dir, in_folder(other));
}

TEST_F(OpeningOverAModifiedDesk, StopsWhenItsSaveFails) {
    Call<bool> open = selector(SelectorMode::open);
    choose_namesake_in_directory(open);
    // A directory in place of the results file makes the save fail. It is created this late
    // because the list shows directories whatever the mask, and Up could land on it instead.
    create_directory(in_folder("DEFAUT.RZE"));
    open.press(Key::enter);
    EXPECT_SHOWS("Bureau non sauvegardé !");
    open.press(Key::enter);
    EXPECT_EQ(open.answer(), false);
    // Opening stops before anything is replaced: the unsaved results stay in memory and still
    // count as modified.
    EXPECT_EQ(names_in_memory(), Names{"Léa"});
    EXPECT_TRUE(desk().modified);
}

TEST_F(OpeningOverAModifiedDesk, StopsWhenTheWindowIsClosed) {
    Call<bool> open = selector(SelectorMode::open);
    choose_namesake_in_directory(open);
    open.close_window();
    EXPECT_EQ(open.answer(), false);
    EXPECT_EQ(names_in_memory(), Names{"Léa"});
}

TEST(FileSelector, DeletesADeskByMouseAndLeavesItsResultsAndTheDeskInMemory) {
    start_desk();
    write_desk("CLASSE/CM2.ZEP");
    Call<bool> remove = selector(SelectorMode::remove);
    // One click on a directory enters it; one on a file only chooses it. CONFIRMER then has to be
    // clicked twice, to ask and to accept.
    remove.click(*find_text("#CLASSE"));
    remove.click(*find_text("CM2.ZEP"));
    remove.click(*find_text("CONFIRMER"));
    ASSERT_SHOWS("Confirmez-vous l'effacement de ce bureau (O/N) ?");
    remove.wait(1s);  // a click on the same place at once would end a double click
    remove.click(*find_text("CONFIRMER"));

    EXPECT_EQ(remove.answer(), true);
    EXPECT_FALSE(exists(in_folder("CLASSE/CM2.ZEP")));
    EXPECT_TRUE(exists(in_folder("CLASSE/CM2.RZE")));
    EXPECT_EQ(desk().name, "DEFAUT.ZEP");
    EXPECT_EQ(desk().home_dir, program_folder());
}

// The empty row and a directory stand for no file: Enter and CONFIRMER delete nothing there and ask
// nothing, whether the row was chosen or the selector opened on it with a desk from elsewhere.
TEST(FileSelector, DeletesNothingAndAsksNothingOnARowThatIsNoFile) {
    enum class Row { empty_chosen, empty_at_opening, directory };
    for (const Row row : {Row::empty_chosen, Row::empty_at_opening, Row::directory}) {
        in_own_process([row] {
            start_desk();
            write_desk("DEFAUT.ZEP");
            write_desk("CLASSE/CM2.ZEP");
            // No row matches this name, so the selector opens on the empty row.
            if (row == Row::empty_at_opening) desk().name = "AILLEURS.ZEP";
            Call<bool> remove = selector(SelectorMode::remove);
            // From DEFAUT.ZEP, Down leads to the empty row at the end and Up to the directory
            // before it.
            if (row == Row::empty_chosen) remove.press(Key::down);
            if (row == Row::directory) remove.press(Key::up);
            ASSERT_SHOWS(row == Row::directory ? "Sélection : SANS_NOM.ZEP" : "--------.---");
            // Enter on a directory enters it.
            if (row != Row::directory) remove.press(Key::enter);
            remove.wait(1s);  // a click at once on the same place would end a double click
            remove.click(*find_text("CONFIRMER"));
            EXPECT_FALSE(shows("Confirmez-vous")) << screen_text();
            EXPECT_FALSE(shows("Erreur")) << screen_text();
            EXPECT_SHOWS("<SUPPRESSION>");
            remove.press(Key::escape);
            EXPECT_EQ(remove.answer(), false);
            EXPECT_TRUE(exists(in_folder("DEFAUT.ZEP")));
        });
    }
}

// With every file listed, only the trainer's desks can be deleted, chosen or typed: not the desk
// list, the other trainer's desk, a program or a font.
TEST(FileSelector, DeletesNothingAndAsksNothingOnAFileThatIsNoDesk) {
    const struct {
        const char* file;
        bool typed;
    } cases[] = {{"burvask.bur", false}, {"0CM2.KIB", false}, {"savu", true}, {"8x14.BIT", false}};
    for (const auto& [file, typed] : cases) {
        in_own_process([file, typed] {
            start_desk();
            if (!exists(in_folder(file))) write_file(in_folder(file), {});
            Call<bool> remove = selector(SelectorMode::remove);
            // Page Up goes to the directory line, where three Backspaces take zep off the mask and
            // the star makes it *.*, so files of other kinds are listed.
            remove.press(Key::page_up);
            for (int i = 0; i < 3; ++i) remove.press(Key::backspace);
            remove.type("*\r");
            if (typed) {
                remove.type(file);
            } else {
                remove.click(*find_text(file));
            }
            ASSERT_SHOWS(Text("Sélection : ") + file);
            remove.press(Key::enter);
            remove.wait(1s);  // a click at once on the same place would end a double click
            remove.click(*find_text("CONFIRMER"));
            EXPECT_FALSE(shows("Confirmez-vous")) << screen_text();
            EXPECT_SHOWS("<SUPPRESSION>");
            remove.press(Key::escape);
            EXPECT_EQ(remove.answer(), false);
            EXPECT_TRUE(exists(in_folder(file))) << file;
        });
    }
}

// On a directory's row, CONFIRMER enters it as Enter does, rather than open or save a desk named
// after no file.
TEST(FileSelector, ConfirmerEntersADirectoryAsEnterDoes) {
    for (const auto mode : {SelectorMode::open, SelectorMode::save}) {
        in_own_process([mode] {
            start_desk();
            write_desk("DEFAUT.ZEP");
            write_desk("CLASSE/CM2.ZEP");
            Call<bool> call = selector(mode);
            call.press(Key::up);
            ASSERT_SHOWS("Sélection : SANS_NOM.ZEP");
            // SANS_NOM.ZEP is only what shows for a directory. Taken as a name it would bring a
            // read error, a question about a copy or a file of that name.
            call.click(*find_text("CONFIRMER"));
            EXPECT_FALSE(shows("Erreur de lecture !")) << screen_text();
            EXPECT_FALSE(shows("Voulez-vous recopier")) << screen_text();
            EXPECT_SHOWS("/CLASSE/*.zep");
            EXPECT_SHOWS("Sélection : CM2.ZEP");
            call.press(Key::escape);
            EXPECT_EQ(call.answer(), false);
            EXPECT_FALSE(exists(in_folder("SANS_NOM.ZEP")));
        });
    }
}

TEST(FileSelector, ShowsTheDirectoryItListsAndReadsItBack) {
    start_desk();
    write_desk("classe de madame Dupont/CM2.ZEP");
    // The other extension keeps this one out of the list until the mask is *.*; its appearance
    // then shows that the dots were read back as the same directory.
    write_desk("classe de madame Dupont/CM2 bis.KIB");
    Call<bool> open = selector(SelectorMode::open);
    open.click(*find_text("#classe de ma"));
    EXPECT_SHOWS("Répertoire : .../classe de madame Dupont/*.zep");

    open.press(Key::page_up);
    for (int i = 0; i < 3; ++i) open.press(Key::backspace);
    open.type("*");
    open.press(Key::enter);
    EXPECT_SHOWS("Répertoire : .../classe de madame Dupont/*.*");
    EXPECT_SHOWS("CM2 bis.KIB");
    open.press(Key::escape);
    EXPECT_EQ(desk().desk_dir, in_folder("classe de madame Dupont"));
}

TEST(FileSelector, CancellingKeepsOnlyTheDirectoryListedLast) {
    start_desk();
    for (int i = 10; i < 50; ++i) write_desk("DEFAUT" + std::to_string(i) + ".ZEP");
    write_desk("DEFAUT.ZEP");
    Call<bool> open = selector(SelectorMode::open);
    // The list opens with DEFAUT.ZEP at the top, so one line down brings DEFAUT10.
    open.click(DOWN_ARROW);
    EXPECT_EQ(first_entry(), "DEFAUT1");
    open.hold(THUMB_TOP);
    // The thumb moves in steps of 8, 48 in all, far enough to bring the desks numbered from 30 to
    // the top.
    for (int dy = 8; dy <= 48; dy += 8) open.move_mouse(THUMB_TOP + Point{0, dy});
    open.release();
    EXPECT_EQ(first_entry(), "DEFAUT3");

    open.press(Key::page_up);
    for (int i = 0; i < 3; ++i) open.press(Key::backspace);
    open.type("rze");
    open.press(Key::enter);
    EXPECT_SHOWS("DEFAUT10.RZE");
    open.click(PARENT_BUTTON);
    open.click(*find_text("ANNULER"));
    // Cancelling drops the mask typed and keeps the desk's name; desk_dir alone follows the last
    // directory listed, here the parent, while home_dir stays with the desk.
    EXPECT_EQ(open.answer(), false);
    EXPECT_EQ(desk().name, "DEFAUT.ZEP");
    EXPECT_EQ(desk().mask, "*.zep");
    EXPECT_EQ(desk().home_dir, program_folder());
    EXPECT_EQ(desk().desk_dir, program_folder().parent_path());
}

}  // namespace
}  // namespace brindolet::test

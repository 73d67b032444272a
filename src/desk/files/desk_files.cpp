#include "desk/files/desk_files.h"

#include <system_error>
#include <utility>

#include "desk/desk.h"
#include "desk/files/desk_names.h"
#include "desk/files/file_images.h"
#include "toolkit/dialogs.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

// A question in the middle of disk work, where the pointer is an hourglass.
bool ask_to_go_on(const Text& question, TypedAhead typed_ahead = TypedAhead::dropped) {
    set_mouse_shape(PointerShape::arrow);
    const bool yes = confirm_dialog(Placement::centred, question, ConfirmResult::cancel,
                                    typed_ahead) == ConfirmResult::confirm;
    if (yes) set_mouse_shape(PointerShape::hourglass);
    return yes;
}

// Stations read a file together, and write it alone: a reader's lock keeps writers out, a writer's
// keeps everybody out.
Sharing sharing_for(Access access) {
    if (!program().shared_mode()) return Sharing::unrestricted;
    return access == Access::read ? Sharing::deny_write : Sharing::deny_all;
}

File open_once(const Path& path, Access access) {
    return {path, access, sharing_for(access)};
}

// Only another station's lock goes away by itself: a file that is missing, or refused, or cannot be
// opened for any other reason, is not worth asking about again. Once the user has said to try
// again, what is typed while the file is tried answers the question that follows.
File open_with_retry(const Path& path, Access access) {
    File file = open_once(path, access);
    for (TypedAhead typed_ahead = TypedAhead::dropped;
         !file.is_open() && program().shared_mode() && file.error() == OpenError::busy &&
         ask_to_go_on("Un autre utilisateur a ouvert le fichier. Recommencer (O/N) ?", typed_ahead);
         typed_ahead = TypedAhead::kept) {
        file = open_once(path, access);
    }
    return file;
}

// After a write that failed: when the file was to be created and another station has just made it,
// opens that one, to be written again. A name that leads to no file is not made again.
bool open_again_if_made_meanwhile(File& file, const Path& path) {
    if (file.is_open() || file.error() != OpenError::busy) return false;
    file = open_with_retry(path, Access::read_write);
    return file.is_open();
}

std::optional<Bytes> read_image(const File& file) {
    return file.is_open() ? file.read_up_to(LARGEST_FILE_IMAGE) : std::nullopt;
}

bool is_on_disk(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(resolve_path(path), ignored);
}

Path desk_list_path() {
    return program().program_dir / desk_format().list_file.to_utf8();
}

// --- Results files ---

Path results_path(const Path& directory, const Text& desk_name) {
    return directory / results_file_name(desk_name, desk_format()).to_utf8();
}

// Empty when the file must be left alone: it cannot be read, or it is the other trainer's.
std::optional<Results> read_results_file(const File& file) {
    const std::optional<Bytes> image = read_image(file);
    return image ? decode_results_file(*image, desk_format().result_layout) : std::nullopt;
}

bool write_results_file(File& file, const Results& results) {
    return file.rewrite(encode_results_file(results, desk_format().result_layout),
                        program().shared_mode() ? File::Tail::keep : File::Tail::cut);
}

void take_results_from(const File& file) {
    const std::optional<Results> results = read_results_file(file);
    desk().results = {.stored = results.value_or(Results{})};
    desk().results_unread = !results && file.error() != OpenError::missing;
}

// Beside the other stations, the limit holds for the whole class: the best results of all are kept.
Results merge_with_memory(Results on_disk) {
    return merge_results_snapshot(std::move(on_disk), desk().results.stored,
                                  desk().parameters.value(parameter::RESULTS_KEPT));
}

// What is on disk is read first in every mode, under the lock that the write has too.
bool rewrite_results(File& file, bool merge) {
    std::optional<Results> on_disk = read_results_file(file);
    if (!on_disk) return false;

    Results& stored = desk().results.stored;
    Results results = merge ? merge_with_memory(std::move(*on_disk)) : stored;
    if (!write_results_file(file, results)) return false;
    stored = std::move(results);
    return true;
}

// What a save does with the results stored under the name that it writes.
enum class StoredResults {
    replaced,
    merged,
    // Unless their desk file is absent: under their lock no station is saving that desk, so they
    // are what a save cut off between the two files left behind, or a removed desk's, and are
    // replaced.
    merged_beside_their_desk,
};

bool merges(StoredResults stored, const Path& desk_file) {
    return stored == StoredResults::merged ||
           (stored == StoredResults::merged_beside_their_desk && is_on_disk(desk_file));
}

// A file that another station has made in the meantime is read too. The file stays held, with what
// it was before, until the desk is written.
std::optional<File> save_results(const Path& directory, const Text& name, StoredResults stored) {
    const Path path = results_path(directory, name);
    File file = open_with_retry(path, Access::read_write_create);
    if (!file.is_open()) return std::nullopt;
    while (!rewrite_results(file, merges(stored, directory / name.to_utf8()))) {
        if (!open_again_if_made_meanwhile(file, path)) return std::nullopt;
    }
    return file;
}

// --- Desk files ---

struct DeskReading {
    std::optional<DeskFile> file;
    bool held = false;  // by another station, and the user did not wait
};

// The file is let go before the results are opened: a station that holds them while it writes the
// desk may be waiting for it.
DeskReading read_desk_file(const Path& directory, const Text& name) {
    const File file = open_with_retry(directory / name.to_utf8(), Access::read);
    const std::optional<Bytes> image = read_image(file);
    if (!image) return {.held = file.error() == OpenError::busy};
    std::optional<DeskFile> desk_file = decode_desk_file(*image, desk_format());
    if (!desk_file || !equal_ignoring_case(desk_file->name, name)) return {};
    return {std::move(desk_file)};
}

bool write_desk_file(const Path& directory, const Text& name) {
    const Path path = directory / name.to_utf8();
    File file = open_with_retry(path, Access::read_write_create);
    if (!file.is_open()) {
        if (desk_format().manners.reports_failed_open) report_write_error();
        return false;
    }
    const Bytes image = encode_desk_file({name, desk().parameters, desk_format().choices.encode()});
    // When another station has just made the file, the last one to write it wins, as ever.
    while (!file.rewrite(image, File::Tail::keep)) {
        if (!open_again_if_made_meanwhile(file, path)) return false;
    }
    return true;
}

bool is_home_directory(const Path& directory) {
    std::error_code ignored;
    return std::filesystem::equivalent(directory, desk().home_dir, ignored);
}

// Under its own name in another directory, the desk may still cover somebody else's.
bool makes_a_copy(const Path& directory, const Text& name) {
    if (!equal_ignoring_case(name, desk().name)) return true;
    return !is_home_directory(directory) &&
           (is_on_disk(directory / name.to_utf8()) || is_on_disk(results_path(directory, name)));
}

bool has_same_results_file(const Path& directory, const Text& name) {
    return is_home_directory(directory) &&
           results_file_name(name, desk_format()) == results_file_name(desk().name, desk_format());
}

// Beside other stations, every save merges; alone, only a save into the results file that the desk
// in memory could not read.
StoredResults stored_results_rule(const Path& directory, const Text& name) {
    const bool own_file = has_same_results_file(directory, name);
    if (program().shared_mode()) {
        return own_file ? StoredResults::merged : StoredResults::merged_beside_their_desk;
    }
    return own_file && desk().results_unread ? StoredResults::merged : StoredResults::replaced;
}

// The desk names its results: it comes last, so that it is never there without them. A desk whose
// file cannot be written puts back the results file that was there, or takes away the one that
// the save made. No station writes the results meanwhile: they are held until the desk is written.
bool save_results_then_desk(const Path& directory, const Text& name) {
    std::optional<File> results =
        save_results(directory, name, stored_results_rule(directory, name));
    if (!results) return false;
    if (write_desk_file(directory, name)) return true;
    results->restore_former();
    return false;
}

}  // namespace

DeskListReading read_desk_list_file() {
    const File file = open_with_retry(desk_list_path(), Access::read);
    if (file.error() == OpenError::missing && desk_format().manners.creates_list_file) {
        // It starts empty; in a folder that may not be written it is not made, and names no desk
        // either.
        open_once(desk_list_path(), Access::read_write_create).rewrite({}, File::Tail::cut);
        return {Text()};
    }
    if (!file.is_open()) {
        return {.missing = file.error() == OpenError::missing,
                .held = file.error() == OpenError::busy};
    }
    return {decode_desk_list_file(read_image(file).value_or(Bytes{}))};
}

bool write_desk_list_file() {
    File file = open_with_retry(desk_list_path(), Access::read_write_create);
    if (!file.is_open()) return false;
    while (!file.rewrite(encode_desk_list_file(desk().name), File::Tail::cut)) {
        if (!open_again_if_made_meanwhile(file, desk_list_path())) return false;
    }
    return true;
}

bool can_save_desk() {
    const Text name = complete_desk_name(desk().name, desk_format());
    return can_be_rewritten(desk_list_path()) &&
           can_be_rewritten(desk().home_dir / name.to_utf8()) &&
           can_be_rewritten(results_path(desk().home_dir, name));
}

bool desk_file_exists(const Path& directory, const Text& name) {
    const Text file_name = remove_spaces(name);
    return is_valid_desk_name(file_name, desk_format()) &&
           is_on_disk(directory / file_name.to_utf8());
}

DeskLoading load_desk_file(const Path& directory, const Text& name) {
    const Text file_name = remove_spaces(name);
    if (!is_valid_desk_name(file_name, desk_format())) return {};
    const DeskReading reading = read_desk_file(directory, file_name);
    if (reading.held) return {.held_file = file_name};
    const std::optional<DeskFile>& file = reading.file;
    if (!file) return {};
    // A desk is not shown without the results that another station is writing.
    const Text results_name = results_file_name(file->name, desk_format());
    const File results = open_with_retry(directory / results_name.to_utf8(), Access::read);
    if (results.error() == OpenError::busy) return {.held_file = results_name};
    if (desk_format().manners.needs_results_read && results.is_open() && !read_image(results)) {
        return {};
    }

    desk().name = file->name;
    desk().home_dir = directory;
    desk().parameters = file->parameters;
    desk_format().choices.decode(file->choices);
    take_results_from(results);
    return {.loaded = true};
}

bool load_desk_results() {
    const File results = open_with_retry(results_path(desk().home_dir, desk().name), Access::read);
    take_results_from(results);
    return results.error() != OpenError::busy;
}

SaveOutcome save_desk_file(const Path& directory, const Text& typed_name) {
    const Text name = complete_desk_name(typed_name, desk_format());
    if (!is_valid_desk_name(name, desk_format())) return SaveOutcome::failed;
    if (makes_a_copy(directory, name)) {
        const HelpLineGuard help(
            "OUI recopie le bureau ouvert dans ce fichier ; NON ne sauvegarde rien.");
        if (!ask_to_go_on("Voulez-vous recopier " + desk().name + " dans " + name + " (O/N) ?")) {
            return SaveOutcome::declined;
        }
    }

    if (!save_results_then_desk(directory, name)) return SaveOutcome::failed;

    desk().name = name;
    desk().home_dir = directory;
    desk().results_unread = false;
    if (desk_format().manners.save_clears_modified) desk().modified = false;
    return SaveOutcome::saved;
}

HeldResultsFile::HeldResultsFile()
    : file_(open_once(results_path(desk().home_dir, desk().name), Access::read_write_create)) {
    std::optional<Results> on_disk = read_results_file(file_);
    if (!on_disk) return;
    desk().results.stored = merge_with_memory(std::move(*on_disk));
    merged_ = true;
}

bool HeldResultsFile::write_results_records() {
    return merged_ && write_results_file(file_, desk().results.stored);
}

void report_write_error() {
    set_mouse_shape(PointerShape::arrow);
    message_box("Erreur d'écriture !");
}

}  // namespace brindolet

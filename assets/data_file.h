// Writing one of the files that the packages ship.
#pragma once

#include "platform/files.h"

namespace brindolet {

inline bool save_data_file(const Path& path, ByteView content) {
    File file(path, Access::read_write_create, Sharing::unrestricted);
    return file.is_open() && file.rewrite(content, File::Tail::cut);
}

}  // namespace brindolet

// SPDX-License-Identifier: MIT
#pragma once
// The circuit pictures an HTML exercise sheet carries: drawn for print at the build (the
// folder print/ of the pictures installed with the help), found and read with care, since
// the folder may be any one a teacher names.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "trace/sheet.h"

namespace trace {

// The folder of the print pictures inside a pictures folder.
extern const char* const print_pictures_folder;

// Most bytes a picture may have: the print pictures have less than a tenth of it.
constexpr std::size_t picture_size_limit = std::size_t{4} * 1024 * 1024;

// The pictures folders looked in, in order: `named` when a folder is named (--pictures),
// otherwise pictures/ beside the program, ../share/pck-trainers/pictures beside its
// folder, then the installed one (`data_folder`/pictures).
std::vector<std::string> picture_folders(const std::string* named, const std::string& data_folder);

// Reads picture `name` from the print folder of the first pictures folder that has one.
// False after one line on `err` (prefixed "pcktrace exercise: ") that names the file and
// what is wrong with it: not there at all (and where it was looked for), a folder, a
// device or a pipe, too large, refused by the system (its reason), or no PNG picture.
bool read_sheet_picture(const std::vector<std::string>& folders, const std::string& name,
                        SheetPicture& picture, std::ostream& err);

}  // namespace trace

// SPDX-License-Identifier: MIT
#include "trace/sheet_pictures.h"

#include <cstring>

#include "trace/output.h"
#include "trace/table_format.h"

namespace trace {

// Finds a print picture in a list of folders and loads it, with its pixel size, for the HTML
// sheet. picture_folders builds the list in order of preference, and read_sheet_picture tries it
// from the front. Only a missing file sends the search on to the next folder; any other problem
// ends it with one line on the error stream. The bytes are read under a size limit and kept only
// after the PNG header has been checked.
const char* const print_pictures_folder = "print";

namespace {

// The width and height a PNG file states in its header; false for anything that is no PNG
// picture.
bool png_size(const std::string& bytes, int& width, int& height) {
    // The 33 bytes asked for below are the signature (8) and the whole header chunk: length 4,
    // type 4, data 13 and checksum 4. The chunk start holds zero bytes, so its string needs the
    // explicit length 8, or it would end at the first one.
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    // The signature, then the header chunk: its length 13, its type, width and height.
    if (bytes.size() < 33 || bytes.compare(0, signature.size(), signature) != 0 ||
        bytes.compare(8, 8, std::string("\0\0\0\x0dIHDR", 8)) != 0)
        return false;
    // Reads four bytes, highest first, as PNG stores numbers: 00 00 04 B0 gives 1200. The cast to
    // unsigned char matters where char is signed, since B0 would otherwise be widened as a
    // negative number.
    const auto number = [&bytes](std::size_t at) {
        unsigned long value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = (value << 8U) | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    // Pictures wider or higher than this are no circuit pictures.
    constexpr unsigned long largest = 20000;
    // The width follows the signature, the chunk length and the type (8 + 4 + 4 = 16), and the
    // height comes four bytes later.
    const unsigned long w = number(16);
    const unsigned long h = number(20);
    if (w == 0 || h == 0 || w > largest || h > largest)
        return false;
    // The bounds just checked make both values fit an int, and a width above 0 is what the
    // figure's height calculation divides by. The outputs are set only here, so a refusal leaves
    // them as they were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::string megabytes(long long bytes) {
    constexpr long long mebibyte = 1024LL * 1024;
    // Rounds up to a tenth, so a file just over the limit does not read as equal to it: 4194305
    // bytes give 41 tenths, "4.1 MiB", while the limit of 4194304 gives "4.0 MiB".
    const long long tenths = (bytes * 10 + mebibyte - 1) / mebibyte;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
}

// Why a picture found could not be used, after "cannot read the circuit picture 'PATH': ".
std::string reason(const FileContent& content) {
    switch (content.problem) {
        case FileProblem::folder:
            return "it is a folder, not a file";
        case FileProblem::not_a_file:
            return "it is a device, a pipe or a socket, not a file";
        case FileProblem::too_large:
            return "it is too large for a picture (" + megabytes(content.size) +
                   "; a picture has at most " +
                   megabytes(static_cast<long long>(picture_size_limit)) + ")";
        case FileProblem::unreadable:
            return std::strerror(content.error);
        case FileProblem::none:
        case FileProblem::missing:
            // read_sheet_picture deals with both of these before it asks for a reason, so the
            // empty text does not reach a message.
            break;
    }
    return {};
}

}  // namespace

std::vector<std::string> picture_folders(const std::string* named, const std::string& data_folder) {
    // A named folder replaces the whole list: a picture missing there is not looked for in the
    // installed folders.
    if (named != nullptr)
        return {*named};
    std::vector<std::string> folders;
    const std::string program = program_folder();
    // With an empty program folder the paths would start at the root, as "/pictures", so both are
    // left out.
    if (!program.empty()) {
        folders.push_back(program + "/pictures");
        folders.push_back(program + "/../share/pck-trainers/pictures");
    }
    folders.push_back(data_folder + "/pictures");
    return folders;
}

bool read_sheet_picture(const std::vector<std::string>& folders, const std::string& name,
                        SheetPicture& picture, std::ostream& err) {
    const std::string file = std::string(print_pictures_folder) + "/" + name;
    for (const std::string& folder : folders) {
        const std::string path = folder + "/" + file;
        FileContent content = read_regular_file(path, picture_size_limit);
        if (content.problem == FileProblem::missing)
            continue;
        // A file that is there but unusable is reported at once, not hidden by a usable one in a
        // later folder.
        if (content.problem != FileProblem::none) {
            err << "pcktrace exercise: cannot read the circuit picture "
                << quoted(path, quoted_path_limit) << ": " << reason(content) << '\n';
            return false;
        }
        if (!png_size(content.bytes, picture.width, picture.height)) {
            err << "pcktrace exercise: " << quoted(path, quoted_path_limit)
                << " is not a PNG picture\n";
            return false;
        }
        // Set last, after the size, so `picture` is unchanged whenever the function returns false.
        picture.bytes = std::move(content.bytes);
        return true;
    }
    // Reached only when the picture was missing from every folder, so the message lists them all
    // in the order tried.
    std::string looked;
    for (const std::string& folder : folders)
        looked += (looked.empty() ? "" : ", ") + quoted(folder, quoted_path_limit);
    err << "pcktrace exercise: cannot read the circuit picture " << file << " (looked in " << looked
        << "); --pictures DIR names the folder that holds it\n";
    return false;
}

}  // namespace trace

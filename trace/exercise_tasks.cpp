// SPDX-License-Identifier: MIT
#include "trace/exercise_tasks.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "decoder/model/codes.h"
#include "encoder/model/schemes.h"
#include "trace/table_format.h"

namespace trace {

// Turns the exercises of a sheet into lab tasks and writes each one as a text file. The writer
// numbers them from 1 in vector order and gives them all the same seed as variant. Each text goes
// to a .part file first, which is renamed once it is complete. The first failure ends the run with
// 3, and tasks already renamed stay in the folder.
lab::Task exercise_task(const Exercise& e, int number, std::uint32_t seed) {
    lab::Task task;
    task.variant = seed;
    task.exercise = number;
    task.circuit = e.circuit;
    if (e.kind == ExerciseKind::encoder) {
        task.program = lab::Program::encoder;
        task.polynomial = lab::encoder_row_polynomial(e.circuit, e.row);
        task.information = e.input;
        task.title = encoder::scheme_caption(e.circuit);
    } else {
        task.program = lab::Program::decoder;
        task.polynomial = e.polynomial;
        task.received = e.received;
        task.title = "Декодер " + std::to_string(e.circuit);
    }
    task.rules.self_check_only = true;
    return task;
}

int write_exercise_tasks(const std::vector<Exercise>& exercises, std::uint32_t seed,
                         const std::string& folder, std::ostream& err) {
    // mkdir makes a single level, so a missing parent is an error, while a folder left from an
    // earlier run is used again.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        err << "pcktrace exercise: cannot make the task folder " << quoted(folder) << ": "
            << std::strerror(errno) << '\n';
        return 3;
    }
    int number = 0;
    for (const Exercise& e : exercises) {
        const lab::Task task = exercise_task(e, ++number, seed);
        const std::string path = folder + "/" + lab::task_file_name(task);
        const std::string part = path + ".part";
        {
            std::ofstream file(part, std::ios::binary | std::ios::trunc);
            file << lab::task_text(task);
            file.close();
            // close() flushes what is still buffered, so a full disk may show up only now; a
            // failed open is caught here too.
            if (!file) {
                const int error = errno;
                std::remove(part.c_str());
                err << "pcktrace exercise: cannot write the task " << quoted(path) << ": "
                    << std::strerror(error) << '\n';
                return 3;
            }
        }
        // rename replaces an older task of the same name in one step, so a reader finds the old
        // text or the new one.
        if (std::rename(part.c_str(), path.c_str()) != 0) {
            const int error = errno;
            std::remove(part.c_str());
            err << "pcktrace exercise: cannot write the task " << quoted(path) << ": "
                << std::strerror(error) << '\n';
            return 3;
        }
    }
    return 0;
}

}  // namespace trace

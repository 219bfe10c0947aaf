// SPDX-License-Identifier: MIT
#pragma once
// pcktrace exercise --tasks DIR: one task file per exercise of a sheet, for the trainers.
// A task names the sheet's variant (its seed) and the exercise's number, as the sheet and
// its answer key name them.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "common/model/lab/task.h"
#include "trace/exercise_set.h"

namespace trace {

// The task of exercise `number` (1..) of the sheet of `seed`: its circuit, polynomial and
// word, self-check fixed, everything else allowed.
lab::Task exercise_task(const Exercise& exercise, int number, std::uint32_t seed);

// Writes the tasks of the sheet into `folder` (made when missing), each file complete
// before it takes its name. Returns 0, or 3 after a message naming what could not be
// written.
int write_exercise_tasks(const std::vector<Exercise>& exercises, std::uint32_t seed,
                         const std::string& folder, std::ostream& err);

}  // namespace trace

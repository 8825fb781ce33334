// The two job bodies of the phases: preprocessing one input file, and
// compiling it (indexing, parsing, code generation, object file or remote
// build), with the exception guard around each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grammar/parse_unit.h"
#include "driver/job.h"
#include "driver/position_map.h"

namespace tarvix {
namespace halcyra {

bool preprocess_file(const std::string& input_path, std::string* path_to_compile);
// The phase 1 job: preprocess_file under an exception guard, then the
// thread's messages.
void preprocess_job(In* job);
// The phase 2 job.
void compile_file(In* job);

// Called by a program whose process ends when compiler_main returns: the
// scopes of a run of one file are then not freed (a large unit's take
// seconds), only left reachable for a leak check. A build with a sanitizer
// frees them as ever, so that the tear-down stays checked and a leak
// inside them is still found.
void leave_scopes_to_exit();
bool scopes_left_to_exit();

// Reads the file to compile into text and indexes it into map; range_begin
// is then the start of the text. False with the error reported.
bool index_input_file(const In& job, PosMap* map, my_position_iterator* range_begin,
                      std::string* text);
std::shared_ptr<CGlobal_Scope> parse_input_file(const In& job, PosMap* map,
                                                const my_position_iterator& range_begin,
                                                const char* range_end);
bool generate_unit(const std::shared_ptr<CGlobal_Scope>& scope);

std::string object_file_name(const std::string& input_path, const std::string& extension);
// Removes the object of a job that failed, unless it is the job's source.
void remove_object_of_failed_file(const In& job);
bool is_absolute_path(const std::string& path);
std::string format_duration(uint32_t milliseconds);

}  // namespace halcyra
}  // namespace tarvix

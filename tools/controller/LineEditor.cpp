/*
 * Feeds terminal input to readline as it arrives and turns finished lines into a queue.
 * ReadAvailable lets readline consume input, readline calls OnLine when a line is complete, and
 * Next hands the lines out in order. The callbacks receive no object, so file-level pointers lead
 * to the one live editor: the constructor sets them, the destructor clears them, and two editors
 * at a time would clash.
 */
#include "LineEditor.h"

// readline's header needs FILE declared first.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
// clang-format off
#include <readline/readline.h>
#include <readline/history.h>
// clang-format on

namespace controller {

namespace {

// readline calls plain functions: the one editor of the process is reached through these.
std::vector<std::string> first_words, set_words;
std::deque<std::string>* queue = nullptr;
bool* ended_flag = nullptr;

void OnLine(char* line) {
    if (line == nullptr) {
        *ended_flag = true;
        // Removed at once, or readline would prompt again; the destructor then skips its own
        // removal.
        rl_callback_handler_remove();
        return;
    }
    // An empty line stays out of the history but is still queued.
    if (*line != '\0') add_history(line);
    queue->emplace_back(line);
    std::free(line);
}

const std::vector<std::string>* candidates = nullptr;
// readline calls this with state 0 first, then repeatedly until it returns null; it frees each
// string, hence strdup.
char* NextCandidate(const char* text, int state) {
    static size_t at = 0;
    if (state == 0) at = 0;
    const size_t length = std::strlen(text);
    while (candidates != nullptr && at < candidates->size()) {
        const std::string& word = (*candidates)[at++];
        if (word.compare(0, length, text) == 0) return strdup(word.c_str());
    }
    return nullptr;
}

// The first word completes to a command, the word after "set" to a setting; nothing completes to
// a file name.
char** Complete(const char* text, int start, int) {
    rl_attempted_completion_over = 1;
    std::vector<std::string> before;
    // The words before the one being completed decide: for "set vo", start is 4 and head is "set
    // ", so before holds just "set" and set_words is offered; a third word gets nothing.
    const std::string head(rl_line_buffer, static_cast<size_t>(start));
    for (size_t at = head.find_first_not_of(' '); at != std::string::npos;
         at = head.find_first_not_of(' ', at)) {
        const size_t end = head.find(' ', at);
        before.push_back(head.substr(at, end - at));
        at = end;
    }
    candidates = before.empty()                             ? &first_words
                 : before.size() == 1 && before[0] == "set" ? &set_words
                                                            : nullptr;
    return candidates ? rl_completion_matches(text, NextCandidate) : nullptr;
}

}  // namespace

LineEditor::LineEditor(std::string prompt, std::vector<std::string> words,
                       std::vector<std::string> second_words, std::string history_path)
    : prompt_(std::move(prompt)), history_path_(std::move(history_path)) {
    first_words = std::move(words);
    set_words = std::move(second_words);
    queue = &lines_;
    ended_flag = &ended_;
    rl_readline_name = "kalvero-controller";
    // The console's own SIGINT/SIGTERM handling ends the program; readline only restores the terminal.
    rl_catch_signals = 0;
    rl_attempted_completion_function = Complete;
    using_history();
    stifle_history(1000);
    if (!history_path_.empty()) read_history(history_path_.c_str());
    rl_callback_handler_install(prompt_.c_str(), OnLine);
}

LineEditor::~LineEditor() {
    if (!ended_) rl_callback_handler_remove();
    if (!history_path_.empty()) write_history(history_path_.c_str());
    queue = nullptr;
    ended_flag = nullptr;
}

void LineEditor::ReadAvailable() {
    if (!ended_) rl_callback_read_char();
}

bool LineEditor::Next(std::string& line) {
    if (lines_.empty()) return false;
    line = std::move(lines_.front());
    lines_.pop_front();
    return true;
}

void LineEditor::Print(FILE* out, const std::string& text) {
    const bool editing = !ended_ && (rl_readline_state & RL_STATE_CALLBACK) != 0;
    if (editing) {
        rl_clear_visible_line();
        // Sends the clearing to the terminal ahead of the text, which may go out through stderr, a
        // separate stream.
        std::fflush(stdout);
    }
    std::fputs(text.c_str(), out);
    std::fputc('\n', out);
    std::fflush(out);
    if (editing) rl_forced_update_display();
}

}  // namespace controller

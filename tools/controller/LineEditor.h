// Line editing for the attendant console when it runs on a terminal: the prompt, editing keys,
// a history kept between runs and Tab completion of commands, by GNU readline in its callback mode
// so that the console's poll loop keeps serving the link while the attendant types.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace controller {

class LineEditor {
  public:
    // Takes over the terminal on standard input; history_path (may be empty: none) is read now
    // and written back, at most 1000 lines, when the editor ends. words lists the completions of
    // a command's first word; second_words those of the word after "set".
    LineEditor(std::string prompt, std::vector<std::string> words, std::vector<std::string> second_words,
               std::string history_path);
    // Gives the terminal back as it was.
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Reads what standard input holds now (call when poll says it is readable); completed lines
    // are queued for Next.
    void ReadAvailable();
    // The next completed line, if any. False when none is queued.
    bool Next(std::string& line);
    // True once the attendant ended the input (Ctrl+D on an empty line).
    bool Ended() const { return ended_; }
    // Writes text and a line break on out (stdout or stderr) above the line being edited and
    // shows the prompt and the unfinished line again below it.
    void Print(FILE* out, const std::string& text);

  private:
    std::string prompt_, history_path_;
    std::deque<std::string> lines_;
    bool ended_ = false;
};

}  // namespace controller

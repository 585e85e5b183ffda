#pragma once

#include "data/prompter.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace korbal::testing {

// A prompter that plays a script: the test says, in order, which questions, warnings and file
// dialogs it expects, how each question is answered and which file each dialog chooses.
// Anything else the code asks or shows fails the test, and so does a scripted step that was
// never reached (checked when the prompter goes, unless the test has failed already).
// What was asked and shown is kept for the test to look at.
//
// Failure reports how a failure reaches the test framework: static Report(std::string) and
// TestFailed(); tests use ScriptedPrompter from the header of their framework.
template <typename Failure> class BasicScriptedPrompter : public Prompter {
public:
    BasicScriptedPrompter() = default;
    // One question step per answer, for tests that expect only questions.
    BasicScriptedPrompter(std::initializer_list<Answer> answers) {
        for (Answer answer : answers) {
            ExpectQuestion(answer);
        }
    }
    BasicScriptedPrompter(const BasicScriptedPrompter&) = delete;
    BasicScriptedPrompter& operator=(const BasicScriptedPrompter&) = delete;
    ~BasicScriptedPrompter() override {
        if (!steps_.empty() && !Failure::TestFailed()) {
            Failure::Report("scripted but never reached: " + Describe(steps_.front()));
        }
    }

    BasicScriptedPrompter& ExpectQuestion(Answer answer) {
        steps_.push_back({Step::Kind::Question, answer, {}, {}});
        return *this;
    }
    BasicScriptedPrompter& ExpectWarning() {
        steps_.push_back({Step::Kind::Warning, Answer::No, {}, {}});
        return *this;
    }
    // path: the file the user chooses; empty: the user cancels the dialog.
    BasicScriptedPrompter& ExpectOpenFile(const QString& path) {
        steps_.push_back({Step::Kind::OpenFile, Answer::No, path, {}});
        return *this;
    }
    BasicScriptedPrompter& ExpectSaveFile(const QString& path) {
        steps_.push_back({Step::Kind::SaveFile, Answer::No, path, {}});
        return *this;
    }
    // paths: the files the user chooses at once; none: the user cancels.
    BasicScriptedPrompter& ExpectOpenFiles(const QStringList& paths) {
        steps_.push_back({Step::Kind::OpenFiles, Answer::No, {}, paths});
        return *this;
    }
    BasicScriptedPrompter& ExpectFolder(const QString& path) {
        steps_.push_back({Step::Kind::Folder, Answer::No, path, {}});
        return *this;
    }

    bool AllUsed() const { return steps_.empty(); }

    Answer Confirm(const QString& message, const QString& caption, bool offerCancel) override {
        questions << message;
        captions << caption;
        cancelOffered.push_back(offerCancel);
        const Step* step = Take(Step::Kind::Question, "question \"" + message.toStdString() + '"');
        return step != nullptr ? step->answer : Answer::No;
    }

    void ShowWarning(const QString& caption, const QString& message) override {
        captions << caption;
        warnings << message;
        Take(Step::Kind::Warning, "warning \"" + message.toStdString() + '"');
    }

    QString AskOpenFile(const FileRequest& request) override {
        fileRequests.push_back(request);
        const Step* step =
            Take(Step::Kind::OpenFile, "open-file dialog \"" + request.title.toStdString() + '"');
        return step != nullptr ? step->path : QString();
    }

    QString AskSaveFile(const FileRequest& request) override {
        fileRequests.push_back(request);
        const Step* step =
            Take(Step::Kind::SaveFile, "save-file dialog \"" + request.title.toStdString() + '"');
        return step != nullptr ? step->path : QString();
    }

    QStringList AskOpenFiles(const FileRequest& request) override {
        fileRequests.push_back(request);
        const Step* step =
            Take(Step::Kind::OpenFiles, "open-files dialog \"" + request.title.toStdString() + '"');
        return step != nullptr ? step->paths : QStringList();
    }

    QString AskFolder(const FileRequest& request) override {
        fileRequests.push_back(request);
        const Step* step =
            Take(Step::Kind::Folder, "folder dialog \"" + request.title.toStdString() + '"');
        return step != nullptr ? step->path : QString();
    }

    QStringList questions;
    QStringList captions; // of questions and warnings, in the order they came
    std::vector<bool> cancelOffered;
    QStringList warnings;
    std::vector<FileRequest> fileRequests;

private:
    struct Step {
        enum class Kind { Question, Warning, OpenFile, SaveFile, OpenFiles, Folder };
        Kind kind;
        Answer answer;
        QString path;
        QStringList paths;
    };

    static std::string Describe(const Step& step) {
        switch (step.kind) {
        case Step::Kind::Question:
            return "a question";
        case Step::Kind::Warning:
            return "a warning";
        case Step::Kind::OpenFile:
            return "an open-file dialog";
        case Step::Kind::SaveFile:
            return "a save-file dialog";
        case Step::Kind::OpenFiles:
            return "an open-files dialog";
        case Step::Kind::Folder:
            return "a folder dialog";
        }
        return {};
    }

    // The next step when it is of this kind; otherwise the test fails and the script stays.
    const Step* Take(typename Step::Kind kind, const std::string& what) {
        if (steps_.empty()) {
            Failure::Report("unexpected " + what);
            return nullptr;
        }
        if (steps_.front().kind != kind) {
            Failure::Report("unexpected " + what + " where the script expects " +
                            Describe(steps_.front()));
            return nullptr;
        }
        taken_ = std::move(steps_.front());
        steps_.pop_front();
        return &taken_;
    }

    std::deque<Step> steps_;
    Step taken_{};
};

} // namespace korbal::testing

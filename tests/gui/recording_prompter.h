#pragma once

#include "data/prompter.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace korbal::testing {

// Answers the window's questions from a script (No when the script is used up) and keeps
// what was asked and shown.
class RecordingPrompter : public Prompter {
public:
    Answer Confirm(const QString& message, const QString& caption, bool) override {
        questions << message;
        captions << caption;
        if (answers.empty()) {
            return Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowWarning(const QString& caption, const QString& message) override {
        captions << caption;
        warnings << message;
    }

    QString AskOpenFile(const FileRequest& request) override {
        fileRequests.push_back(request);
        return openPath;
    }
    QString AskSaveFile(const FileRequest& request) override {
        fileRequests.push_back(request);
        return savePath;
    }

    QStringList AskOpenFiles(const FileRequest& request) override {
        fileRequests.push_back(request);
        return openPaths;
    }
    QString AskFolder(const FileRequest& request) override {
        fileRequests.push_back(request);
        return folderPath;
    }

    std::deque<Answer> answers;
    QString openPath; // what the file dialogs answer; empty: cancelled
    QString savePath;
    QStringList openPaths; // what the several-files dialog answers
    QString folderPath;
    std::vector<FileRequest> fileRequests;
    QStringList questions;
    QStringList captions;
    QStringList warnings;
};

} // namespace korbal::testing

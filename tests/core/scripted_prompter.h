#pragma once

#include "data/prompter.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>

namespace korbal::testing {

// Answers questions from a script and fails the test on a question it did not expect.
class ScriptedPrompter : public Prompter {
public:
    explicit ScriptedPrompter(std::initializer_list<Answer> answers = {}) : answers_(answers) {}

    Answer Confirm(const QString& message, const QString& caption, bool offerCancel) override {
        questions << message;
        captions << caption;
        cancelOffered.push_back(offerCancel);
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question: " << message.toStdString();
            return Answer::No;
        }
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void ShowWarning(const QString&, const QString& message) override { warnings << message; }

    bool AllAnswersUsed() const { return answers_.empty(); }

    QStringList questions;
    QStringList captions;
    std::vector<bool> cancelOffered;
    QStringList warnings;

private:
    std::deque<Answer> answers_;
};

} // namespace korbal::testing

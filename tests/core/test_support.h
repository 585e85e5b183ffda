#pragma once

#include "data/decimal_separator.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Lets GoogleTest show texts in failure messages instead of their bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace korbal::testing {

// Runs a test once with "." and once with "," as the program's decimal separator and puts "."
// back afterwards, so that other tests see the usual setting.
class BothSeparators : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(QChar::fromLatin1(GetParam())); }
    void TearDown() override { SetDecimalSeparator(u'.'); }

    QChar Separator() const { return QChar::fromLatin1(GetParam()); }
    // A number text written with "." as it reads under the separator of this run.
    QString Local(const char* text) const {
        return QString::fromLatin1(text).replace(u'.', Separator());
    }
    // The separator the user did not set.
    QChar Foreign() const { return GetParam() == '.' ? QChar(u',') : QChar(u'.'); }
};

inline std::string SeparatorName(const ::testing::TestParamInfo<char>& info) {
    return info.param == '.' ? "Point" : "Comma";
}

} // namespace korbal::testing

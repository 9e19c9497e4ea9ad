/*
 * Checks the text that format strings produce for numbers, dates and null values.
 */
#include "db/DisplayFormat.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(DisplayFormat, FormatsNumbersTheWayTheFormsWriteThem)
{
    struct Case { const char* format; double value; const char* expected; };
    // In a format the comma asks for grouping and the point starts the decimals; the output swaps
    // the two signs. Halves round away from zero (2.5 gives 3), and -0.0001 rounded to zero loses
    // its minus.
    const Case cases[] = {
        {",0.000", 1234.5, "1.234,500"}, {",0.000", 0, "0,000"},       {",0", 1234567, "1.234.567"},
        {",0", 2.5, "3"},               {",0.00", -12.345, "-12,35"},   {",0.00000", 0.000012, "0,00001"},
        {"Total:,0", 42, "Total:42"},   {"#,##0.00", 1000, "1.000,00"}, {"0.##", 1.5, "1,5"},
        {",0.000", -0.0001, "0,000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::formatFloat(c.format, c.value).toStdString(), std::string(c.expected)) << c.format << " " << c.value;
}

TEST(DisplayFormat, FormatsDatesWithMonthAndMinuteLetters)
{
    const QDateTime t(QDate(2026, 3, 7), QTime(9, 5, 30));
    EXPECT_EQ(db::formatDateTime("dd/mm/yyyy", t), "07/03/2026");
    EXPECT_EQ(db::formatDateTime("dd/mm/yyyy hh:nn", t), "07/03/2026 09:05");
    // Right after hh, mm means minutes, not the month.
    EXPECT_EQ(db::formatDateTime("hh:mm", t), "09:05");
    EXPECT_EQ(db::formatValue(QVariant(), ",0.000"), "");
}

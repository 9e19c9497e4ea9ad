/*
 * Checks that `:name` parameters become numbered placeholders, with the names listed in upper case
 * in the order of their numbers.
 */
#include "db/NamedParams.h"

#include <gtest/gtest.h>

using db::parseNamedParams;

TEST(NamedParams, RewritesOnlyRealParameters)
{
    struct Case { const char* sql; const char* expected; QStringList names; };
    // A repeated name keeps its number whatever its case, so :ID and :id are both $1. Colons in
    // literals, quoted identifiers, comments, dollar quotes and :: casts stay untouched. In the
    // E'' case the backslash escapes the quote, so the string runs on past :x and only :y is a
    // parameter.
    const Case cases[] = {
        {"select * from t where id = :ID and x = :id", "select * from t where id = $1 and x = $1", {"ID"}},
        {"select ':nao' from t where a = :a", "select ':nao' from t where a = $1", {"A"}},
        {"select 'it''s :x' || :y", "select 'it''s :x' || $1", {"Y"}},
        {"select E'\\' :x' , :y", "select E'\\' :x' , $1", {"Y"}},
        {"select \"col:x\" from t where a=:b", "select \"col:x\" from t where a=$1", {"B"}},
        {"select a::numeric, :v::text", "select a::numeric, $1::text", {"V"}},
        {"select 1 -- :comment\n, :real", "select 1 -- :comment\n, $1", {"REAL"}},
        {"select /* :c1 \n :c2 */ :p1, :1", "select /* :c1 \n :c2 */ $1, $2", {"P1", "1"}},
        {"select $$ :inside $$, $tag$ :x $tag$, :out", "select $$ :inside $$, $tag$ :x $tag$, $1", {"OUT"}},
        {"values (:OLD_ID, :id)", "values ($1, $2)", {"OLD_ID", "ID"}},
        {"select '/* not a comment' , :a -- x", "select '/* not a comment' , $1 -- x", {"A"}},
    };
    for (const Case& c : cases) {
        const auto parsed = parseNamedParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.sql.toStdString(), std::string(c.expected)) << c.sql;
        EXPECT_EQ(parsed.names, c.names) << c.sql;
    }
}

// The reader of JSON with comments: what it takes, the faults it names by line and column, and
// the keys given twice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interop/JsonReader.h"

namespace zelkor::interop {
namespace json_reader_test {

using ::testing::HasSubstr;

// One text holds each kind of value, with comments of both styles at the start, in the middle and
// at the end.
TEST(JsonReader, ReadsValuesStringsAndComments) {
  const JsonDocument doc = ReadJson(
      "// heading\n[ {\"a\": -12, /* inline */ \"b\": \"x\\\"\\\\\\n\\u0416\\ud83d\\ude00\", \"c\": true,\n"
      " \"d\": false, \"e\": null, \"f\": 1.5e3, \"g\": [], \"h\": {}}, 99999999999999999999 ] // end");
  ASSERT_TRUE(doc.ok()) << doc.error;
  ASSERT_TRUE(doc.root.IsArray());
  ASSERT_EQ(doc.root.elements.size(), 2u);
  const JsonValue& o = doc.root.elements[0];
  ASSERT_TRUE(o.IsObject());
  EXPECT_EQ(o.members.size(), 8u);
  EXPECT_EQ(o.Find("a")->integer, -12);
  EXPECT_EQ(o.Find("b")->text, "x\"\\\n\xD0\x96\xF0\x9F\x98\x80");
  EXPECT_TRUE(o.Find("c")->boolean);
  EXPECT_TRUE(o.Find("d")->IsBool());
  EXPECT_FALSE(o.Find("d")->boolean);
  EXPECT_EQ(o.Find("e")->kind, JsonValue::Kind::Null);
  EXPECT_EQ(o.Find("f")->kind, JsonValue::Kind::Float);
  // Brief returns the number as it was spelled in the text, not a reformatted 1500.
  EXPECT_EQ(o.Find("f")->Brief(), "1.5e3");
  EXPECT_TRUE(o.Find("g")->IsArray());
  EXPECT_EQ(o.Find("zz"), nullptr);
  EXPECT_TRUE(doc.root.elements[1].IsInteger());
  EXPECT_EQ(doc.root.elements[1].integer, INT64_MAX);  // clamped, so range checks refuse it
  EXPECT_THAT(doc.duplicateKeys, ::testing::IsEmpty());
}

TEST(JsonReader, NamesEveryFaultWithItsPlace) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"", "строка 1, знак 1: файл кончился раньше значения"},
      {"[1,\n 2", "строка 2, знак 3: ожидается запятая или ]"},
      {"[1,]", "ожидается значение"},
      {"{\"a\" 1}", "после ключа ожидается двоеточие"},
      {"{a: 1}", "ожидается ключ в кавычках"},
      {"{\"a\": 1,}", "ожидается ключ в кавычках"},
      {"\"abc", "строка не закрыта"},
      {"\"a\tb\"", "управляющий знак внутри строки"},
      {"\"\\x\"", "неизвестная escape-последовательность"},
      {"\"\\u12zz\"", "неверная \\u-последовательность"},
      {"\"\\u12\"", "неполная \\u-последовательность"},
      {"\"\\ud800\"", "половина суррогатной пары"},
      {"\"\\udc00\"", "половина суррогатной пары"},
      {"01", "после значения лишние знаки"},
      {"1.", "неверное число"},
      {"1e+", "неверное число"},
      {"-", "ожидается значение"},
      {"tru", "неизвестное слово"},
      {"[] /* open", "комментарий /* не закрыт"},
      {"[] []", "после значения лишние знаки"},
      {"'a'", "ожидается значение"},
      // Bytes that are no UTF-8 text, in plain strings, after an escape and in keys.
      {"[\"ab\xFF\"]", "строка 1, знак 5: в строке байты, которые не являются текстом UTF-8"},
      {"[\"\\n\xC0\xAF\"]", "строка 1, знак 5: в строке байты"},            // an over-long form of '/'
      {"\n{\"\xED\xA0\x80\": 1}", "строка 2, знак 3: в строке байты"},       // a surrogate written out
      {"[\"\xE2\x82\"]", "строка 1, знак 3: в строке байты"},                // cut short before the quote
      {"[\"\xD0\x96\x80\"]", "строка 1, знак 5: в строке байты"},          // a stray continuation byte
  };
  for (const auto& c : cases) {
    const JsonDocument doc = ReadJson(c.text);
    EXPECT_THAT(doc.error, HasSubstr(c.fault)) << c.text;
  }
  EXPECT_THAT(ReadJson(std::string(100, '[') + std::string(100, ']')).error, HasSubstr("слишком глубокая"));
  EXPECT_TRUE(ReadJson(std::string(60, '[') + std::string(60, ']')).ok());
}

TEST(JsonReader, TakesUtf8TextAsItStands) {
  const JsonDocument doc = ReadJson("{\"\xD0\x96\": \"\xE4\xB8\xAD\xF0\x9F\x98\x80\", \"b\": \"\\t\xC3\xA4\"}");
  ASSERT_TRUE(doc.ok()) << doc.error;
  EXPECT_EQ(doc.root.Find("\xD0\x96")->text, "\xE4\xB8\xAD\xF0\x9F\x98\x80");
  EXPECT_EQ(doc.root.Find("b")->text, "\t\xC3\xA4");
}

// Large objects keep their keys in a set: a key given twice is found there as in a small one,
// also when the first one came before the set was made, or was written with escapes.
TEST(JsonReader, FindsKeysGivenTwiceInObjectsOfManyKeys) {
  const struct {
    int keys;
    std::vector<int> again;  // keys given once more at the end
    std::vector<std::string> duplicates;
  } cases[] = {
      {15, {}, {}},
      {15, {3}, {"k3"}},
      {16, {0}, {"k0"}},
      {17, {16}, {"k16"}},
      {300, {0, 299, 150, 0}, {"k0", "k299", "k150"}},
      {1000, {}, {}},
  };
  for (const auto& c : cases) {
    std::string text = "{\"\\u006b0\": 0";  // "k0", escaped
    for (int i = 1; i < c.keys; ++i) text += ", \"k" + std::to_string(i) + "\": " + std::to_string(i);
    for (int i : c.again) text += ", \"k" + std::to_string(i) + "\": -1";
    text += "}";
    const JsonDocument doc = ReadJson(text);
    ASSERT_TRUE(doc.ok()) << doc.error;
    EXPECT_EQ(doc.root.members.size(), static_cast<std::size_t>(c.keys) + c.again.size());
    EXPECT_EQ(doc.duplicateKeys, c.duplicates) << c.keys;
  }
}

// The bytes EF BB BF are skipped only as the very first thing in the text.
TEST(JsonReader, AByteOrderMarkStartsTheFileButNoValue) {
  const JsonDocument doc = ReadJson("\xEF\xBB\xBF[{\"profile\": \"MIGUEL\"}]");
  ASSERT_TRUE(doc.ok()) << doc.error;
  ASSERT_EQ(doc.root.kind, JsonValue::Kind::Array);
  // Only at the start: inside the text it is a stray character as before.
  EXPECT_FALSE(ReadJson("[] \xEF\xBB\xBF").ok());
}

// A repeated key is reported but is no fault, so the document is still ok. "a" occurs three times
// in the first object and is listed once; the same key in another object, or in a nested one as
// with "b", is no repeat.
TEST(JsonReader, ListsKeysGivenTwiceInOneObjectOnce) {
  const JsonDocument doc = ReadJson(R"([{"a": 1, "b": 2, "a": 3, "a": 4}, {"a": 1}, {"b": {"b": 1}}])");
  ASSERT_TRUE(doc.ok());
  EXPECT_THAT(doc.duplicateKeys, ::testing::ElementsAre("a"));
}

}  // namespace json_reader_test
}  // namespace zelkor::interop

/*
 * Parses JSON text into a rapidjson document while limiting how deep it may nest. readJson() has
 * the document fill itself through Populate(), whose callback runs an iterative reader. The
 * reader's events pass through DepthBound, which forwards them to the document and stops the parse
 * by returning false at a container that is too deep. The reader's error and offset then become
 * the returned text.
 */
#include "platform/JsonReader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {
namespace {

// Hands the reader's events to the document, counting how deep containers nest.
class DepthBound {
  public:
    DepthBound(rapidjson::Document& document, unsigned maxDepth) : _document(document), _maxDepth(maxDepth) {}

    bool Null() { return _document.Null(); }
    bool Bool(bool b) { return _document.Bool(b); }
    bool Int(int i) { return _document.Int(i); }
    bool Uint(unsigned u) { return _document.Uint(u); }
    bool Int64(int64_t i) { return _document.Int64(i); }
    bool Uint64(uint64_t u) { return _document.Uint64(u); }
    bool Double(double d) { return _document.Double(d); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return _document.Key(text, length, copy);
    }
    bool StartObject() { return enter() && _document.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --_depth;
        return _document.EndObject(members);
    }
    bool StartArray() { return enter() && _document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --_depth;
        return _document.EndArray(elements);
    }

    bool tooDeep() const { return _tooDeep; }

  private:
    // Counts the containers open at the moment: with maxDepth 2, "[[1]]" passes and "[[[1]]]"
    // stops at the third bracket. Returning false ends the parse, so _tooDeep is still set when
    // readJson() asks for it.
    bool enter() {
        _tooDeep = ++_depth > _maxDepth;
        return !_tooDeep;
    }

    rapidjson::Document& _document;
    unsigned _maxDepth;
    unsigned _depth = 0;
    bool _tooDeep = false;
};

} // namespace

std::string readJson(rapidjson::Document& document, std::string_view text, unsigned maxDepth) {
    document.SetNull();
    rapidjson::ParseResult result;
    bool tooDeep = false;
    auto parse = [&](rapidjson::Document& target) {
        DepthBound bound(target, maxDepth);
        rapidjson::MemoryStream bytes(text.data(), text.size());
        // Skips a UTF-8 byte order mark at the start of the text, which the parser would otherwise
        // reject.
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        rapidjson::Reader reader;
        result = reader.Parse<rapidjson::kParseIterativeFlag>(input, bound);
        tooDeep = bound.tooDeep();
        // Populate() takes the finished root value from the document's stack only on true; after
        // an error there may be none.
        return !result.IsError();
    };
    document.Populate(parse);
    if (!result.IsError()) return {};
    document.SetNull();
    std::string offset = " at offset " + std::to_string(result.Offset());
    // The reader reports a stop by its handler only as a general termination error, so the flag is
    // tested first to give the real reason.
    if (tooDeep) return "nested deeper than " + std::to_string(maxDepth) + " levels" + offset;
    return rapidjson::GetParseError_En(result.Code()) + offset;
}

} // namespace engine

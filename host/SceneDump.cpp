/*
 * Walks a node tree depth first and writes it as indented JSON into one in-memory buffer. The
 * helpers append to a writer passed by reference, so the order of the calls is the order of the
 * text. Each function closes the objects and arrays it opens; a missed end would leave the
 * writer's nesting open and the text malformed.
 */
#include "SceneDump.h"

#include "base/EngineEvents.h"
#include "base/Utf8.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace {
using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Names and label texts may come from a service: the dump is valid UTF-8 whatever they hold.
void text(Writer& json, const std::string& value) {
    // The length is passed along, so a zero byte inside the text would be escaped by the writer
    // and not end the string early.
    std::string valid = engine::utf8::valid(value);
    json.String(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()));
}

void pair(Writer& json, const char* key, float a, float b) {
    json.Key(key);
    json.StartArray();
    json.Double(a);
    json.Double(b);
    json.EndArray();
}

void color(Writer& json, const char* key, uint8_t r, uint8_t g, uint8_t b) {
    json.Key(key);
    json.StartArray();
    for (uint8_t c : {r, g, b})
        json.Int(c);
    json.EndArray();
}

void node(Writer& json, engine::Node* n) {
    json.StartObject();
    json.Key("class");
    text(json, engine::events::className(*n));
    json.Key("name");
    text(json, n->getName());
    json.Key("tag");
    json.Int(n->getTag());
    json.Key("z");
    json.Int(n->getLocalZOrder());
    pair(json, "position", n->getPositionX(), n->getPositionY());
    pair(json, "anchor", n->getAnchorPoint().x, n->getAnchorPoint().y);
    pair(json, "size", n->getContentSize().width, n->getContentSize().height);
    json.Key("scaleX");
    json.Double(n->getScaleX());
    json.Key("scaleY");
    json.Double(n->getScaleY());
    json.Key("rotation");
    json.Double(n->getRotation());
    json.Key("opacity");
    json.Int(n->getOpacity());
    color(json, "color", n->getColor().r, n->getColor().g, n->getColor().b);
    json.Key("visible");
    json.Bool(n->isVisible());
    json.Key("actions");
    json.Uint64(n->getNumberOfRunningActions());
    // The extra keys of a sprite or a label go in before the children, into the node's own object.
    // A node that is neither gets just the common ones.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(n)) {
        json.Key("flipX");
        json.Bool(sprite->isFlippedX());
        json.Key("flipY");
        json.Bool(sprite->isFlippedY());
        json.Key("picture");
        text(json, sprite->getPictureName());
    }
    if (auto* label = dynamic_cast<engine::Label*>(n)) {
        json.Key("text");
        text(json, label->getString());
        const engine::Color4B& c = label->getTextColor();
        json.Key("textColor");
        json.StartArray();
        for (uint8_t v : {c.r, c.g, c.b, c.a})
            json.Int(v);
        json.EndArray();
    }
    // A leaf still gets an empty array, so a reader can count on the key. The recursion goes as
    // deep as the tree.
    json.Key("children");
    json.StartArray();
    for (const auto& child : n->getChildren())
        node(json, child.get());
    json.EndArray();
    json.EndObject();
}
} // namespace

std::string dumpNodeTree(engine::Node* root) {
    rapidjson::StringBuffer buffer;
    Writer json(buffer);
    json.SetIndent(' ', 2);
    // Without a root the whole text is "null" and a line break, which is still valid JSON.
    if (root)
        node(json, root);
    else
        json.Null();
    return std::string(buffer.GetString()) + "\n";
}

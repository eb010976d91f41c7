/*
 * Turns the raw answers of the ad service and the location service into plain values, without
 * touching the class's static state. Both readers parse with engine::readJson, whose result is an
 * error text that is empty on success. An ad answer of the wrong shape gives no record at all,
 * while one that merely lacks members gives a record with gaps, named in missingKeys for the
 * caller to judge.
 */
#include "ads/NativeAds.h"

#include "base/Log.h"
#include "platform/JsonReader.h"

#include <rapidjson/document.h>

namespace {
constexpr const char* TAG = "NativeAds";
}

std::optional<NativeAds::AdRecord> NativeAds::readAdRecord(const std::string& text) {
    rapidjson::Document document;
    if (std::string error = engine::readJson(document, text); !error.empty()) {
        engine::log::printf(engine::LogPriority::Info, TAG, "ad answer is not JSON: %s", error.c_str());
        return std::nullopt;
    }
    if (!document.IsObject() || !document.HasMember("items")) {
        engine::log::write(engine::LogPriority::Info, TAG, "ad answer is not a record with items");
        return std::nullopt;
    }
    // The HasMember test above has to come first, because rapidjson asserts when operator[] is
    // given an absent key.
    const rapidjson::Value& items = document["items"];
    if (!items.IsArray() || items.Empty()) {
        engine::log::write(engine::LogPriority::Info, TAG, "ad answer holds no list of items");
        return std::nullopt;
    }
    // Only the first element is read. It lives inside the document, so its texts are copied into
    // the record before both go out of scope.
    const rapidjson::Value& item = items[0];
    AdRecord record;
    struct Field {
        const char* key;
        std::string AdRecord::*target;
    };
    // The order here is the order in missingKeys: an item with only creative_url and title gives
    // "imp_url. click_url. displayed_advertiser. ".
    constexpr Field fields[] = {{"creative_url", &AdRecord::iconUrl},
                                {"imp_url", &AdRecord::impUrl},
                                {"click_url", &AdRecord::clickUrl},
                                {"title", &AdRecord::title},
                                {"displayed_advertiser", &AdRecord::advertiserName}};
    for (const Field& field : fields) {
        // An element that is not an object counts as lacking all five keys.
        bool present = item.IsObject() && item.HasMember(field.key);
        if (present && item[field.key].IsString()) {
            const rapidjson::Value& value = item[field.key];
            (record.*field.target).assign(value.GetString(), value.GetStringLength());
            continue;
        }
        // Something other than text is as good as missing: the field stays a text.
        if (present)
            engine::log::printf(engine::LogPriority::Info, TAG, "ad member %s is not a text", field.key);
        record.missingKeys += std::string(field.key) + ". ";
    }
    return record;
}

std::string NativeAds::readLocation(const std::string& text) {
    rapidjson::Document document;
    if (std::string error = engine::readJson(document, text); !error.empty()) {
        engine::log::printf(engine::LogPriority::Info, TAG, "location answer is not JSON: %s", error.c_str());
        return {};
    }
    // Valid JSON without a country, such as [1], comes back as the unparsed text.
    if (!document.IsObject() || !document.HasMember("country")) return text;
    const rapidjson::Value& country = document["country"];
    if (!country.IsString()) {
        // Unusable: asked again after the next ad, as for an answer that does not parse.
        engine::log::write(engine::LogPriority::Info, TAG, "location member country is not a text");
        return {};
    }
    return {country.GetString(), country.GetStringLength()};
}

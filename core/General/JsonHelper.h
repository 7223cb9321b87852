#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/storage/JsonNode.h"

/// An array as JSON: an object whose one member, "Items", holds it. `T` is anything the JSON library can convert.
namespace Kelvara::Extensions::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Wrapper, Items)
};

/// Throws `DataError` for a text of any other form.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    try {
        return nlohmann::json::parse(json).get<Wrapper<T>>().Items;
    } catch (const nlohmann::json::exception& fault) {
        throw DataError(fault.what());
    }
}

template <class T>
std::string ToJson(std::vector<T> array) {
    return nlohmann::json(Wrapper<T>{std::move(array)}).dump();
}

}  // namespace Kelvara::Extensions::JsonHelper

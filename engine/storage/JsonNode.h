#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace Engine {

/// Content that cannot be used. The message names the file and the field.
class DataError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A place in a JSON document, for reading. It knows its file and field, and throws `DataError` with both when the
/// value is not what was asked for. It spares its users the JSON library's header.
class JsonNode final {
public:
    /// A missing value.
    JsonNode() = default;
    JsonNode(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field = {});

    static JsonNode FromFile(const std::filesystem::path& path);
    static JsonNode FromText(std::string_view text, std::string name);

    /// False for a missing member and for null.
    explicit operator bool() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;

    /// A member, which may be missing.
    JsonNode operator[](std::string_view key) const;
    /// A list's items; none when it is missing.
    std::vector<JsonNode> Items() const;
    /// An object's members, sorted by key; none when it is missing.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    /// Reads bool, int, std::int64_t, float, double, std::string, Vec2 and Vec3 (lists of numbers), Color ("#rrggbb"
    /// or "#rrggbbaa"), an enumeration (by name or number), or anything that can be made from a std::string.
    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            const auto value = IsNumber() ? static_cast<T>(Get<int>()) : ParseEnum<T>(Get<std::string>());
            if (!value || EnumName(*value).empty()) Fail("is not one of the known names");
            return *value;
        } else if constexpr (requires(T value) { Read(value); }) {
            return Get<T>();
        } else {
            return T(Get<std::string>());
        }
    }

    /// `fallback` when the value is missing; a value of the wrong type still throws.
    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : fallback;
    }
    std::string Or(const char* fallback) const { return Or(std::string(fallback)); }

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const JsonNode& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    /// Throws "FILE: FIELD `problem`".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class T>
    T Get() const {
        T value{};
        Read(value);
        return value;
    }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Color& value) const;
    JsonNode Child(const nlohmann::json* value, std::string field) const;

    std::shared_ptr<const nlohmann::json> _value;
    std::string _file;
    std::string _field;
};

}  // namespace Engine

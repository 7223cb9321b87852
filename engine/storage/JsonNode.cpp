/*
 * Turns JSON text into nodes that carry a value, a file name and a field path, so that a wrong
 * value is reported by the place where it stands. Text is parsed once, in `FromText`; going deeper
 * with `[]`, `Items` or `Members` passes through `Child`, which copies no JSON but shares
 * ownership of the whole document. A missing value is a null pointer and causes no error until
 * something reads it. The `Read` overloads check the type and report through `Fail`; the header's
 * templates choose among them by the type asked for.
 */
#include "engine/storage/JsonNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/storage/Files.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> ToNumber(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const long double number = value.is_number_integer() && !value.is_number_unsigned()
                                   ? static_cast<long double>(value.get<std::int64_t>())
                                   : value.get<long double>();
    // The range is checked before the cast, since 3000000000 does not fit an int and would become
    // another number. `lowest` is used because `min` is the smallest positive value for a float.
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return std::nullopt;
    // For a whole-number type 3.0 is accepted and 3.5 is not.
    if (std::is_integral_v<T> && number != std::floor(number)) return std::nullopt;
    return static_cast<T>(number);
}

template <class T>
T ReadNumber(const JsonNode& node, const nlohmann::json* value) {
    const auto number = value ? ToNumber<T>(*value) : std::nullopt;
    // A null pointer, which is a missing value, fails here like a wrong type does. `Fail` throws,
    // so the number exists on the next line.
    if (!number) node.Fail(std::is_integral_v<T> ? "must be a whole number" : "must be a number");
    return *number;
}

}  // namespace

JsonNode::JsonNode(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field)
    : _value(std::move(value)), _file(std::move(file)), _field(std::move(field)) {}

JsonNode JsonNode::FromFile(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) throw DataError(path.string() + ": the file cannot be read");
    return FromText(*text, path.string());
}

JsonNode JsonNode::FromText(std::string_view text, std::string name) {
    try {
        return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), name};
    } catch (const nlohmann::json::exception& fault) {
        throw DataError(fmt::format("{}: this is not JSON ({})", name, fault.what()));
    }
}

JsonNode::operator bool() const {
    return _value && !_value->is_null();
}

bool JsonNode::IsText() const {
    return _value && _value->is_string();
}

bool JsonNode::IsNumber() const {
    return _value && _value->is_number();
}

bool JsonNode::IsList() const {
    return _value && _value->is_array();
}

// The shared pointer points at the inner value but counts as an owner of the whole document, so a
// child may outlive the node it came from. `value` must therefore lie inside the document that
// `_value` owns. A null `value` still gets its field path, for a later error message.
JsonNode JsonNode::Child(const nlohmann::json* value, std::string field) const {
    return {value ? std::shared_ptr<const nlohmann::json>(_value, value) : nullptr, _file, std::move(field)};
}

JsonNode JsonNode::operator[](std::string_view key) const {
    // A missing node yields missing members, so optional parts can be followed down without a
    // check at each step. A value that is present but no object, such as a number, throws.
    if (*this && !_value->is_object()) Fail("must be an object");
    const nlohmann::json* member = *this && _value->contains(key) ? &_value->at(key) : nullptr;
    // In "enemies[2]" the key "speed" gives "enemies[2].speed"; at the top of the document it
    // gives just "speed".
    return Child(member, _field.empty() ? std::string(key) : fmt::format("{}.{}", _field, key));
}

std::vector<JsonNode> JsonNode::Items() const {
    std::vector<JsonNode> items;
    if (!*this) return items;
    if (!IsList()) Fail("must be a list");
    // The size is read before the item is added, so it equals the item's index.
    for (const auto& item : *_value) items.push_back(Child(&item, fmt::format("{}[{}]", _field, items.size())));
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    if (!*this) return members;
    if (!_value->is_object()) Fail("must be an object");
    // Going through `[]` gives each member its full field path.
    for (const auto& member : _value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

void JsonNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {} {}", _file, _field.empty() ? "the document" : _field, problem));
}

void JsonNode::Read(bool& value) const {
    if (!_value || !_value->is_boolean()) Fail("must be true or false");
    value = _value->get<bool>();
}

void JsonNode::Read(int& value) const {
    value = ReadNumber<int>(*this, _value.get());
}

void JsonNode::Read(std::int64_t& value) const {
    value = ReadNumber<std::int64_t>(*this, _value.get());
}

void JsonNode::Read(float& value) const {
    value = ReadNumber<float>(*this, _value.get());
}

void JsonNode::Read(double& value) const {
    value = ReadNumber<double>(*this, _value.get());
}

void JsonNode::Read(std::string& value) const {
    if (!IsText()) Fail("must be text");
    value = _value->get<std::string>();
}

void JsonNode::Read(Vec2& value) const {
    // A missing value gives an empty list and so fails the count below. An entry that is no number
    // fails earlier, under its own index.
    const auto numbers = AsList<float>();
    if (numbers.size() != 2) Fail("must be a list of two numbers");
    value = {numbers[0], numbers[1]};
}

void JsonNode::Read(Vec3& value) const {
    const auto numbers = AsList<float>();
    if (numbers.size() != 3) Fail("must be a list of three numbers");
    value = {numbers[0], numbers[1], numbers[2]};
}

void JsonNode::Read(Color& value) const {
    const auto color = Color::Parse(Get<std::string>());
    if (!color) Fail("must be a colour such as \"#ff8800\"");
    value = *color;
}

}  // namespace Engine

#pragma once
// A small dynamic value for the property bag every display object carries (ids, codes and flags
// the screens attach to touch areas and read back from event targets).
#include <string>
#include <variant>

namespace motor {

class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(long long n) : v_(static_cast<double>(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}

    bool isNil() const { return v_.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }

    // Readers give a neutral value for another kind: false, 0, "".
    bool asBool() const { return isBool() && std::get<bool>(v_); }
    double asNumber() const { return isNumber() ? std::get<double>(v_) : 0.0; }
    const std::string& asString() const {
        static const std::string empty;
        return isString() ? std::get<std::string>(v_) : empty;
    }

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, double, std::string> v_;
};

}  // namespace motor

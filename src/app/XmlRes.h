#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace quorvane {

/// The base of readers of an XML asset whose root element is "data".
class XmlRes {
public:
    virtual ~XmlRes() = default;

    void init(const char* path) { loadXML(path); }
    /// Calls `readData`, unless there is no such file.
    void loadXML(const char* path);
    /// `data` is null when the file does not parse or has no such element, and lives only during the call.
    virtual void readData(tinyxml2::XMLElement* /*data*/) {}

    /// The number in the child of that name; 0 when there is none.
    static long long getXMLLongLongValue(const tinyxml2::XMLElement* parent, const char* name);
    static float getXMLfloatValue(const tinyxml2::XMLElement* parent, const char* name);

    /// Reads up to `count` numbers separated by commas. Entries beyond those given keep their values.
    static void getXMLintArray(const tinyxml2::XMLElement* element, int* values, int count);
    static void getXMLlonglongArray(const tinyxml2::XMLElement* element, long long* values, int count);
    static void getXMLfloatArray(const tinyxml2::XMLElement* element, float* values, int count);
};

/// Appends the pieces to `pieces`. Unlike `Game::split`, it adds no empty piece at the very end.
std::vector<std::string>& split(std::string_view text, char separator, std::vector<std::string>& pieces);
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace quorvane

/*
 * Stores association entries as the unnamed default values of keys under the current user's
 * Software\Classes, on Windows only. Read, Write and Remove build the full key path with SubKey
 * and keep no handle open between calls. Text is converted on the way in and out, since the
 * registry calls used here take UTF-16. Write and Remove do not tell the shell anything, so
 * changes are announced by a separate Publish after them.
 */
#include "platform/AssociationRegistry.h"

#ifdef _WIN32
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601  // RegDeleteTreeW
#endif
#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace zelkor::platform {
namespace {

const wchar_t kClassesRoot[] = L"Software\\Classes\\";

// The first call only measures, the second fills the string. The length is passed explicitly, so
// no terminator is counted in n; a failed conversion gives an empty string.
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::wstring SubKey(const std::string& key) { return kClassesRoot + Wide(key); }

}  // namespace

std::optional<std::string> RegistryAssociationStore::Read(const std::string& key) {
  HKEY h = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, SubKey(key).c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS) return std::nullopt;
  std::optional<std::string> result;
  DWORD type = 0, bytes = 0;
  // A value of another type, or one of 64 KiB or more, is reported like a missing key.
  if (RegQueryValueExW(h, nullptr, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS && type == REG_SZ &&
      bytes < 64 * 1024) {
    // The extra element covers an odd byte count: 5 bytes give 5 / 2 + 1 = 3 elements, room for 6
    // bytes.
    std::vector<wchar_t> buf(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD size = bytes;
    if (RegQueryValueExW(h, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size) == ERROR_SUCCESS) {
      // The stored size normally counts the terminator, which must not end up in the text. An
      // empty value gives an empty string, not nullopt.
      std::wstring w(buf.data(), size / sizeof(wchar_t));
      while (!w.empty() && w.back() == L'\0') w.pop_back();
      result = Utf8(w);
    }
  }
  RegCloseKey(h);
  return result;
}

bool RegistryAssociationStore::Write(const std::string& key, const std::string& value) {
  HKEY h = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SubKey(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                      nullptr, &h, nullptr) != ERROR_SUCCESS)
    return false;
  const std::wstring w = Wide(value);
  // The registry wants bytes with the terminator included: "abc" gives (3 + 1) * 2 = 8.
  const DWORD bytes = static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t));
  const bool ok = RegSetValueExW(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()), bytes) == ERROR_SUCCESS;
  RegCloseKey(h);
  return ok;
}

bool RegistryAssociationStore::Remove(const std::string& key) {
  // The whole tree: a key with sub-keys cannot be deleted on its own.
  const LSTATUS rc = RegDeleteTreeW(HKEY_CURRENT_USER, SubKey(key).c_str());
  // A key that is already gone counts as removed, so removing twice succeeds.
  if (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) {
    RegDeleteKeyW(HKEY_CURRENT_USER, SubKey(key).c_str());  // in case the tree call left the key
    return true;
  }
  return false;
}

void RegistryAssociationStore::Publish(bool) { SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr); }

}  // namespace zelkor::platform
#endif

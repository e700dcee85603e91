/*
 * Loads the built module into the test process and checks its exports, imports, version data and
 * manifest. The fixture maps the module anew for each test and turns the relative addresses in its
 * PE headers into pointers, which the export and import tests walk. The manifest test reads its
 * resource through the same handle, while the version test also asks the version API, by the
 * module's name. Pointers from the fixture lead into the mapping and must not be used after the
 * test.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace
{
/** The built module, mapped as the loader maps it, so that its tables can be read by their addresses. */
class WindowsFile : public testing::Test
{
protected:
    // The member initialiser has loaded the module by now. A fatal failure here keeps the test
    // body from running.
    void SetUp() override { ASSERT_NE (module, nullptr); }
    void TearDown() override { FreeLibrary (module); }

    // Addresses in a PE image are relative to its base, which is what an HMODULE points to. The
    // sum is right for a mapped image, not for the bytes of the file, where sections lie at other
    // offsets.
    template <typename Type>
    const Type* at (DWORD address) const
    {
        return static_cast<const Type*> (static_cast<const void*> (reinterpret_cast<const char*> (module) + address));
    }

    const IMAGE_NT_HEADERS64& headers() const
    {
        return *at<IMAGE_NT_HEADERS64> (static_cast<DWORD> (at<IMAGE_DOS_HEADER> (0)->e_lfanew));
    }

    template <typename Type>
    const Type* table (int entry) const
    {
        // A directory that the module lacks has address 0, and the result is then the start of the
        // image, not null.
        return at<Type> (headers().OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    /** Empty unless the resource is there, and in US English. */
    std::string resource (const char* type, WORD id) const
    {
        // The Ex call takes the type before the name, the other way round from FindResourceA.
        const auto found = FindResourceExA (module, type, MAKEINTRESOURCEA (id), 1033);

        if (found == nullptr)
            return {};

        // The size is passed because a version resource holds zero bytes, at which a plain C
        // string would end.
        return { static_cast<const char*> (LockResource (LoadResource (module, found))),
                 SizeofResource (module, found) };
    }

    HMODULE module = LoadLibraryA (BRENNIC_MODULE);
};
} // namespace

TEST_F (WindowsFile, ExportsTheThreeEntryPointsAlone)
{
    const auto* exports = table<IMAGE_EXPORT_DIRECTORY> (IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;

    // The table holds relative addresses of the names, not pointers. The names are sorted, as the
    // loader searches them by halves, so the expected list is alphabetical.
    for (const auto name : std::span (at<DWORD> (exports->AddressOfNames), exports->NumberOfNames))
        names.emplace_back (at<char> (name));

    EXPECT_EQ (headers().FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_STREQ (at<char> (exports->Name), "Brennic V2.dll");
    // This also counts exports that have an ordinal but no name, which the list of names would
    // miss.
    EXPECT_EQ (exports->NumberOfFunctions, 3u);
    EXPECT_EQ (names, (std::vector<std::string> { "ExitDll", "GetPluginFactory", "InitDll" }));
}

TEST_F (WindowsFile, ImportsOnlyWindowsOwnLibraries)
{
    const std::set<std::string> system { "advapi32", "comctl32", "comdlg32", "d2d1",    "d3d11",   "dbghelp",
                                         "dcomp",    "dwmapi",   "dxgi",     "gdi32",   "imm32",   "kernel32",
                                         "msvcrt",   "ole32",    "oleaut32", "shell32", "shlwapi", "user32",
                                         "version",  "wininet",  "winmm",    "ws2_32" };
    const auto* library = table<IMAGE_IMPORT_DESCRIPTOR> (IMAGE_DIRECTORY_ENTRY_IMPORT);
    ASSERT_NE (library->Name, 0u);

    // The table has no count; a descriptor of zeros ends it.
    for (; library->Name != 0; ++library)
    {
        std::string name = at<char> (library->Name);
        CharLowerA (name.data());
        // "KERNEL32.dll" is looked up as "kernel32". A compiler runtime such as vcruntime140.dll
        // is not in the set and fails.
        EXPECT_TRUE (system.contains (name.substr (0, name.rfind (".dll")))) << name;
    }
}

TEST_F (WindowsFile, CarriesItsVersion)
{
    ASSERT_FALSE (resource (RT_VERSION, 1).empty());

    std::string info (GetFileVersionInfoSizeA (BRENNIC_MODULE, nullptr), '\0');
    ASSERT_TRUE (GetFileVersionInfoA (BRENNIC_MODULE, 0, static_cast<DWORD> (info.size()), info.data()));

    // The pointers returned lead into info. A path that is not there gives null.
    const auto query = [&] (const std::string& path) -> const void*
    {
        void* value = nullptr;
        UINT size = 0;
        return VerQueryValueA (info.data(), path.c_str(), &value, &size) ? value : nullptr;
    };

    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*> (query ("\\"));
    ASSERT_NE (fixed, nullptr);
    // The high word is the major version and the low word the minor, so this is 2.0.
    EXPECT_EQ (fixed->dwFileVersionMS, 0x00020000u);

    for (const auto field :
         { fixed->dwFileVersionLS, fixed->dwProductVersionMS, fixed->dwProductVersionLS, fixed->dwFileFlags,
           fixed->dwFileOS, fixed->dwFileType, fixed->dwFileSubtype, fixed->dwFileDateMS, fixed->dwFileDateLS })
        EXPECT_EQ (field, 0u);

    const std::pair<std::string, const char*> texts[] {
        { "CompanyName", "Vantrel" },    { "FileDescription", "Brennic V2" }, { "FileVersion", "2.0.0" },
        { "ProductName", "Brennic V2" }, { "ProductVersion", "2.0.0" },       { "LegalCopyright", nullptr },
    };

    for (const auto& [name, text] : texts)
        EXPECT_STREQ (static_cast<const char*> (query ("\\StringFileInfo\\040904E4\\" + name)), text) << name;

    const auto* translation = static_cast<const DWORD*> (query ("\\VarFileInfo\\Translation"));
    ASSERT_NE (translation, nullptr);
    // The language word is stored first, so in a little-endian DWORD it is the low half.
    EXPECT_EQ (*translation, 0x04e40409u);
}

TEST_F (WindowsFile, CarriesItsManifest)
{
    // A DLL keeps its manifest under number 2, an executable under 1.
    const auto manifest = resource (RT_MANIFEST, 2);

    for (const auto* text : { "asInvoker", "Microsoft.Windows.Common-Controls", "6.0.0.0" })
        EXPECT_NE (manifest.find (text), std::string::npos) << text;
}

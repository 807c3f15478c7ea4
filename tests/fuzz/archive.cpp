// The archive reader: the PE container and every resource stream of whatever opens.
#include "engine/Archive.h"

#include <vector>

#include "FuzzInput.h"

// Bytes that do not open as an archive end in a caught error; otherwise each listed resource is
// read to its end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto archive = TResourceArchive::FromBytes(std::vector<uint8_t>(data, data + size), "fuzz.dat");
        for (const auto& r : archive->Resources()) {
            TCryptResourceStream s(archive.get(), r.name, r.type);
            const auto bytes = s.ReadToEnd();
            // Looked up again by type and name, so the length read is checked against the entry
            // Find returns.
            const auto* found = archive->Find(r.type, r.name);
            if (found == nullptr || bytes.size() != found->size) fuzz::Violated();
        }
    } catch (const EArchiveError&) {
    } catch (const EResNotFound&) {
    }
    return 0;
}

// A look at a plug-in file before the loader maps it.
#include "LibraryCheck.h"

#include <elf.h>

#include <cstring>
#include <vector>

#include <wx/ffile.h>

namespace
{

// Reads the ELF header of the class picked by the caller and checks that the file really holds
// what it announces: the entry size must match this class's program header, both header tables
// must end within the file, and each loadable segment's file bytes must end there too. For
// example, e_phoff 64, e_phnum 9 and e_phentsize 56 give programEnd 568, so a 500-byte file fails.
template <typename Header, typename ProgramHeader>
bool SegmentsInsideFile(wxFFile& file, wxFileOffset size)
{
    Header header;
    if (!file.Seek(0) || file.Read(&header, sizeof header) != sizeof header)
        return false;
    const wxFileOffset programEnd =
        static_cast<wxFileOffset>(header.e_phoff) + static_cast<wxFileOffset>(header.e_phnum) * header.e_phentsize;
    const wxFileOffset sectionEnd =
        static_cast<wxFileOffset>(header.e_shoff) + static_cast<wxFileOffset>(header.e_shnum) * header.e_shentsize;
    // The entry-size test comes before the table is read into ProgramHeader records, whose layout
    // assumes that size.
    if (header.e_phentsize != sizeof(ProgramHeader) || programEnd > size || sectionEnd > size)
        return false;
    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!file.Seek(static_cast<wxFileOffset>(header.e_phoff)) ||
        file.Read(segments.data(), segments.size() * sizeof(ProgramHeader)) != segments.size() * sizeof(ProgramHeader))
        return false;
    // Only PT_LOAD segments are mapped from the file, so other segment types may point past its
    // end.
    for (const ProgramHeader& segment : segments)
        if (segment.p_type == PT_LOAD &&
            static_cast<wxFileOffset>(segment.p_offset) + static_cast<wxFileOffset>(segment.p_filesz) > size)
            return false;
    return true;
}

} // namespace

// The identification bytes come first: a file shorter than them, with the wrong magic, or of an
// unknown class is rejected before any header is read.
bool IsCompleteLibraryFile(const wxString& path)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset size = file.Length();
    unsigned char ident[EI_NIDENT];
    if (size < static_cast<wxFileOffset>(sizeof ident) || file.Read(ident, sizeof ident) != sizeof ident)
        return false;
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return false;
    if (ident[EI_CLASS] == ELFCLASS64)
        return SegmentsInsideFile<Elf64_Ehdr, Elf64_Phdr>(file, size);
    if (ident[EI_CLASS] == ELFCLASS32)
        return SegmentsInsideFile<Elf32_Ehdr, Elf32_Phdr>(file, size);
    return false;
}

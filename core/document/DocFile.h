#pragma once

// The document in its .dat file and side files, the copies between the edit
// copy and the file copy, and the modified test.

#include "core/model/DatLayout.h"
#include "core/model/Globals.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A document file: record 1 the header, records 2..643 the channels, each
// record slot 10,138 bytes; the file ends after the last channel's 88 bytes.
constexpr std::size_t kDocFileLength = (kRecordCount) * kDatRecordLength + kDatChannelLength;

// The bytes of a whole document file.
std::string EncodeDocument(const DocHeadRecord &head, const ChannelTable &channels);

// Decodes file bytes into the given records. False (records untouched) when
// the bytes do not hold a whole header. Channel records missing at the end
// of a shorter file read as empty channels (InUse 0, Number k, frequencies
// "FFFFFFFF"); missing, when given, receives how many there were.
bool DecodeDocument(std::string_view bytes, DocHeadRecord &head, ChannelTable &channels,
                    int *missing = nullptr);

// An empty channel record k as a shorter file yields it.
FreDataRecord EmptyChannel(int k);

// Side-file names of a document path; empty when the document has no
// extension or the side file would be the document itself.
std::string NvdFileName(const std::string &docPath);
std::string TedFileName(const std::string &docPath);

// Opens gDocFileName: all or nothing (a refused or failed open leaves both
// copies and the modified state as they were). True when opened. A file
// that ends before its last channel record is opened after a warning that
// counts the missing records. Failures name the path and the reason.
bool OpenDocFile();
// Saves to gDocFileName atomically with its side files. True when saved;
// on failure the old file is intact and the document stays modified.
bool SaveDocFile();
// A template document without model and version checks; silent.
bool LoadDocFileNoCheck(const std::string &path);
// A header-only template (exactly one header record), else
// "file version error.".
bool LoadDocHeadFile(const std::string &path);

// .NVD side file: one record of three Integers (file copy gFileNvdData).
void SaveNvdFile(const std::string &docPath);
void LoadNvdFile(const std::string &docPath);
// Reads the .NVD of a document into rec: exactly 6 bytes, else zeros.
void ReadNvdInto(const std::string &docPath, NvdRecord &rec);

// .ted side file (factory test values of the document).
void SaveDocTestData(const std::string &docPath);
void LoadDocTestData(const std::string &docPath);
// Any test-value file: one 32-byte record of 16 Integers. Reading is
// skipped when the file does not exist; errors are silent.
bool WriteTestDataFile(const std::string &path, const TestValues &values);
bool ReadTestDataFile(const std::string &path, TestValues &values);
// The path the last test-value file was read from or written to.
extern std::string gTestDataFilePath;

void CopyDocToFile();
void CopyFileToDoc();
bool IsDocSame();
bool IsDocModified();

// Model and band between a header's ModelRec and the program state.
void SetFileHeadInfo(ModelRec &model);
void GetFileHeadInfo(ModelRec &model);

// 1-based index of the first record/entry with the key, or 0.
int FindCHIndex(int number);
int FindNameIndex(int key);
int FindFleetIdIndex(int key);
int FindPairIndex(int key);

void CheckKeyAssignm();
void LoadTestModeFlag();

// The main window title for the current document. newDoc gives the form a
// new document shows ("[KEL71:" in place of "[KEL7:").
std::string DocTitle(bool newDoc = false);

// The version check an open runs after the model check: true lets the open
// go on, false means another program version takes over. Without one
// installed, CheckDocVersion of the version list is used.
void SetDocVersionCheck(std::function<bool()> check);

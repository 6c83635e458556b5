#pragma once

// Messages of document-file failures in the current language: "file error."
// followed by the file's path and why the system refused it.

#include <string>
#include <system_error>

// The system's reason in words of the language (1 English, 2 Chinese).
std::string FileReasonText(std::error_code ec, int language);
// The reason of a file that ends before a whole header.
std::string TooShortReasonText(int language);

// "file error.", the path and the reason, one per line.
std::string DocFileErrorText(const std::string &path, const std::string &reason);

// The warning of a document file that ends before its last channel record.
std::string MissingChannelsText(const std::string &path, int missing, int language);

/*
 * New content is written to a temporary file beside the target and takes its place by a rename, so
 * the target holds either the old content or the new. The order is Open, writing through File,
 * then Commit; Abandon undoes an unfinished replacement and also runs from the destructor and at
 * the start of Open. A nonempty m_temporary means that a file on disk still has to be renamed or
 * removed.
 */
#include "QorFileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// "a.xml" gives ".", "/a.xml" gives "/" and "/d/a.xml" gives "/d".
std::string FolderOf(const std::string& iPath) {
  std::string::size_type slash = iPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return iPath.substr(0, slash);
}

std::string NameOf(const std::string& iPath) {
  std::string::size_type slash = iPath.find_last_of('/');
  return slash == std::string::npos ? iPath : iPath.substr(slash + 1);
}

}  // namespace

QorFileReplace::~QorFileReplace() { Abandon(); }

HRESULT QorFileReplace::CheckTarget(const std::string& iPath) {
  if (iPath.empty() || iPath.back() == '/') return E_INVALIDARG;
  const std::string name = NameOf(iPath);
  if (name.empty() || name == "." || name == "..") return E_INVALIDARG;
  struct stat folder {};
  if (::stat(FolderOf(iPath).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return QOR_E_PATH_NOT_FOUND;
  struct stat target {};
  // lstat looks at a link itself, where stat would follow it and hide it. A target that does not
  // exist yet is accepted.
  if (::lstat(iPath.c_str(), &target) == 0) {
    if (S_ISLNK(target.st_mode) || S_ISDIR(target.st_mode) || !S_ISREG(target.st_mode)) return E_INVALIDARG;
  } else if (errno != ENOENT) {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QorFileReplace::Open(const std::string& iPath) {
  Abandon();
  HRESULT hr = CheckTarget(iPath);
  if (FAILED(hr)) return hr;
  struct stat target {};
  // Remembers the permission bits of an existing target; -1 tells Commit that the file is new.
  m_mode = ::lstat(iPath.c_str(), &target) == 0 ? static_cast<int>(target.st_mode & 07777) : -1;
  // The temporary file shares the target's folder because rename cannot cross file systems. For
  // "/d/a.xml" the pattern is "/d/.a.xml.XXXXXX", whose X's mkstemp overwrites in place, hence the
  // writable buffer.
  std::string pattern = FolderOf(iPath) + "/." + NameOf(iPath) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  int fd = ::mkstemp(buffer.data());
  if (fd < 0) return E_FAIL;
  m_temporary.assign(buffer.data());
  m_file = ::fdopen(fd, "wb");
  // When fdopen fails the descriptor is still open and owned here, so it is closed by hand.
  if (!m_file) {
    ::close(fd);
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return E_FAIL;
  }
  m_target = iPath;
  return S_OK;
}

HRESULT QorFileReplace::Commit() {
  if (!m_file) return E_FAIL;
  // ferror catches an earlier failed write that the caller did not check.
  bool ok = std::ferror(m_file) == 0 && std::fflush(m_file) == 0;
  int fd = ::fileno(m_file);
  if (ok) {
    mode_t mode;
    // mkstemp creates the file readable and writable by its owner alone, so without setting a mode
    // the replaced target would lose its permissions.
    if (m_mode >= 0) {
      mode = static_cast<mode_t>(m_mode);
    } else {
      // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives a
      // new file 0644.
      mode_t mask = ::umask(0);
      ::umask(mask);
      mode = static_cast<mode_t>(0666 & ~mask);
    }
    ok = ::fchmod(fd, mode) == 0;
  }
  // fclose stands first so that it runs even after a failure; it can also report a late write
  // error.
  ok = std::fclose(m_file) == 0 && ok;
  m_file = nullptr;
  // The target is checked again: a link or a folder put there meanwhile is not replaced.
  ok = ok && SUCCEEDED(CheckTarget(m_target)) && ::rename(m_temporary.c_str(), m_target.c_str()) == 0;
  if (!ok) {
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return E_FAIL;
  }
  // The temporary name is gone after the rename, so Abandon must not try to remove it.
  m_temporary.clear();
  return S_OK;
}

void QorFileReplace::Abandon() {
  if (m_file) {
    std::fclose(m_file);
    m_file = nullptr;
  }
  if (!m_temporary.empty()) {
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
  }
}

HRESULT QorFileReplace::Write(const std::string& iPath, const char* iBytes, std::size_t iSize) {
  QorFileReplace file;
  HRESULT hr = file.Open(iPath);
  if (FAILED(hr)) return hr;
  // A short write returns without Commit, and the destructor then removes the temporary file. With
  // size 0 nothing is read from iBytes and the target becomes empty.
  if (iSize > 0 && std::fwrite(iBytes, 1, iSize, file.File()) != iSize) return E_FAIL;
  return file.Commit();
}

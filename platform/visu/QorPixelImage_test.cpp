// The PNG files of pixel images: read back by libpng's reader, replaced whole, and an old file kept
// as it was under every fault of the target or of the writing.
#include "QorPixelImage.h"
#include "VynForkedChild.h"

#include <gtest/gtest.h>
#include <png.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The entries of a folder, by name.
std::vector<std::string> Entries(const fs::path& iFolder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(iFolder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

/// An image that compresses badly (some kilobytes of PNG).
QorPixelImage* NoisyImage() {
  auto* image = new QorPixelImage(64, 64, QorPixelFormat_RGB24);
  unsigned value = 12345;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      value = value * 1103515245u + 12345u;
      image->SetPixel(x, y, static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                      static_cast<unsigned char>(value >> 8));
    }
  return image;
}

class PixelImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qorpixelimage.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_folder = pattern;
    // An older image at the target: a small, valid PNG.
    QorPixelImage old(3, 2, QorPixelFormat_Grey8);
    ASSERT_EQ(old.WritePNG(Target().string()), S_OK);
    m_old = ReadAll(Target());
    ASSERT_FALSE(m_old.empty());
    m_image = NoisyImage();
  }
  void TearDown() override {
    delete m_image;
    fs::permissions(m_folder, fs::perms::owner_all);
    fs::remove_all(m_folder);
  }
  fs::path Target() const { return m_folder / "sheet-1.png"; }
  fs::path m_folder;
  std::string m_old;
  QorPixelImage* m_image = nullptr;
};

TEST_F(PixelImageFileTest, ANewImageReplacesTheOldFileWholeKeepingItsPermissions) {
  ASSERT_EQ(::chmod(Target().c_str(), 0640), 0);
  ASSERT_EQ(m_image->WritePNG(Target().string()), S_OK);
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&read, Target().c_str()));
  read.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(read));
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
  EXPECT_EQ(read.width, 64u);
  EXPECT_EQ(read.height, 64u);
  EXPECT_EQ(pixels, std::vector<png_byte>(m_image->GetData().begin(), m_image->GetData().end()));
  struct stat info {};
  ASSERT_EQ(::stat(Target().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"sheet-1.png"}) << "no temporary file is left";
}

// A link, a folder or a missing folder at the path: refused, and nothing is followed or changed.
TEST_F(PixelImageFileTest, BadTargetsAreRefusedAndLeaveEverythingAsItWas) {
  const fs::path victim = m_folder / "victim.txt";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, m_folder / "link.png");
  fs::create_symlink(m_folder / "nowhere.txt", m_folder / "dangling.png");
  fs::create_directory(m_folder / "dir.png");
  const std::string targets[] = {(m_folder / "link.png").string(),       (m_folder / "dangling.png").string(),
                                 (m_folder / "dir.png").string(),        (m_folder / "dir.png").string() + "/",
                                 (m_folder / "none" / "a.png").string(), ""};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    EXPECT_EQ(m_image->WritePNG(target), E_FAIL);
  }
  EXPECT_EQ(ReadAll(victim), "keep");
  EXPECT_TRUE(fs::is_symlink(m_folder / "link.png"));
  EXPECT_FALSE(fs::exists(m_folder / "nowhere.txt"));
  EXPECT_TRUE(fs::is_empty(m_folder / "dir.png"));
  EXPECT_EQ(Entries(m_folder),
            (std::vector<std::string>{"dangling.png", "dir.png", "link.png", "sheet-1.png", "victim.txt"}));
  EXPECT_EQ(ReadAll(Target()), m_old);
}

// A write that fails part way (a file size limit, as a full disk does) keeps the old file whole.
TEST_F(PixelImageFileTest, AWriteCutShortKeepsTheOldFile) {
  std::vector<unsigned char> bytes;
  ASSERT_EQ(m_image->EncodePNG(bytes), S_OK);
  const rlim_t limit = bytes.size() / 2;
  ASSERT_GT(limit, m_old.size());
  const int code =
      VynInChildUnderLimit(RLIMIT_FSIZE, limit, [&] { return m_image->WritePNG(Target().string()) == E_FAIL ? 0 : 1; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(Target()), m_old);
  EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"sheet-1.png"});
}

// A folder that cannot be written: the old file stays. The write runs without privileges (an
// administrator writes into any folder).
TEST_F(PixelImageFileTest, AReadOnlyFolderKeepsTheOldFile) {
  fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int code = VynInChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    return m_image->WritePNG(Target().string()) == E_FAIL ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(Target()), m_old);
  EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"sheet-1.png"});
}

}  // namespace

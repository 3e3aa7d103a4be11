"""The results file's frame as the teacher's tools read it: CR LF after every line, no bare
line feed, the Windows-1251 header "Т,оС" and "R,Ом" with the second item at column 15."""

HEADER = bytes.fromhex("D22CEED1") + b" " * 10 + bytes.fromhex("522CCEEC")


def rows(path):
    """The row lines of the file at path, once its frame is checked."""
    data = open(path, "rb").read()
    lines = data.split(b"\r\n")
    assert lines[-1] == b"", "no CR LF after the last line"
    lines = lines[:-1]
    assert b"\n" not in b"".join(lines), "a bare line feed"
    assert lines[0] == HEADER, lines[0]
    return lines[1:]

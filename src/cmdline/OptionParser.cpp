// SPDX-License-Identifier: MIT
#include "cmdline/OptionParser.h"

#include <QCommandLineParser>

namespace {

// Latin-1 maps every byte to one character and back, so a file name in any encoding survives
// the trip through QString; option names are ASCII either way.
QString FromBytes(const std::string& text) {
    // The length is passed along, so the conversion does not depend on a closing zero byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The way back from FromBytes. Characters above U+00FF have no Latin-1 byte and are lost, so only
// text within that range comes back as it was.
std::string ToBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// "--json" and "-o" are the parser's "json" and "o".
QString BareName(const std::string& name) {
    // A declared name needs at least one character besides the dashes: for "--" the search gives
    // npos and substr throws std::out_of_range.
    return FromBytes(name.substr(name.find_first_not_of('-')));
}

QCommandLineOption QtOption(const CDeclaredOption& declared) {
    QStringList names;
    for (const std::string& name : declared.names)
        names.append(BareName(name));
    // Qt treats an option with an empty value name as a flag, which is the same test that
    // GivenValues makes.
    return QCommandLineOption(names, FromBytes(declared.strHelp), FromBytes(declared.strValueName));
}

// How often a flag was typed, under any of its names.
qsizetype TimesGiven(const QCommandLineParser& parser, const QCommandLineOption& option) {
    // The parser lists a name once for each time it was typed, so "-h --help -h" counts three for
    // one option with both names.
    qsizetype times = 0;
    for (const QString& name : parser.optionNames())
        times += option.names().contains(name) ? 1 : 0;
    return times;
}

std::vector<std::string> GivenValues(const QCommandLineParser& parser,
                                     const CDeclaredOption& declared,
                                     const QCommandLineOption& option) {
    std::vector<std::string> values;
    // Qt keeps no values for a flag, so the count is turned into that many empty texts and the
    // list's size tells how often it was typed.
    if (declared.strValueName.empty()) {
        values.resize(static_cast<size_t>(TimesGiven(parser, option)));
        return values;
    }
    for (const QString& value : parser.values(option))
        values.push_back(ToBytes(value));
    return values;
}

} // namespace

std::vector<std::string> CParsedArguments::Values(const std::string& option) const {
    // Looked up with find because operator[] would insert a missing option and is not available on
    // a const map.
    const auto it = values.find(option);
    return it == values.end() ? std::vector<std::string>() : it->second;
}

CParsedArguments ParseArguments(const std::vector<std::string>& args,
                                const std::vector<CDeclaredOption>& options,
                                COptionsAfterArguments after) {
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(
        after == COptionsAfterArguments::Options ? QCommandLineParser::ParseAsOptions
                                                 : QCommandLineParser::ParseAsPositionalArguments);
    // Filled in the order of options, so that index i means the same option in both lists further
    // down.
    std::vector<QCommandLineOption> qtOptions;
    for (const CDeclaredOption& declared : options) {
        qtOptions.push_back(QtOption(declared));
        parser.addOption(qtOptions.back());
    }
    QStringList line{QString()}; // the parser skips the program's name
    for (const std::string& arg : args)
        line.append(FromBytes(arg));

    CParsedArguments parsed;
    // An error does not end the function: arguments and options are still collected, so callers
    // must look at strError before using them.
    if (!parser.parse(line))
        parsed.strError = ToBytes(parser.errorText());
    for (const QString& arg : parser.positionalArguments())
        parsed.arguments.push_back(ToBytes(arg));
    for (size_t i = 0; i < options.size(); ++i) {
        // An option that was not typed gets no key at all, which is what Has tests.
        if (!parser.isSet(qtOptions[i]))
            continue;
        const std::vector<std::string> values = GivenValues(parser, options[i], qtOptions[i]);
        // Flags may repeat, options with a value may not: "-o a --out b" gives two values and the
        // error "--out given twice". An error from the parser itself is kept instead.
        if (!options[i].strValueName.empty() && values.size() > 1 && parsed.strError.empty())
            parsed.strError = options[i].names.back() + " given twice";
        for (const std::string& name : options[i].names)
            parsed.values[name] = values;
    }
    return parsed;
}

// Built at the first call and kept until the program ends, so the reference may be held.
const CDeclaredOption& HelpOption() {
    static const CDeclaredOption help{{"-h", "--help"}, "", "Shows this help and ends."};
    return help;
}

const CDeclaredOption& VersionOption() {
    static const CDeclaredOption version{
        {"--version"}, "", "Shows the program's version and ends."};
    return version;
}

// MEALWISE_VERSION must expand to a string literal, since it is joined to the literal before it at
// compile time.
std::string VersionText(const std::string& program, const std::string& package) {
    return program + " (" + package + ") " MEALWISE_VERSION;
}

std::string OptionHelpText(const std::vector<CDeclaredOption>& options) {
    std::vector<std::string> heads;
    // The widest head must be known before a line is written. With "-h, --help" (10) and
    // "--version" (9), the second is padded by 10 - 9 + 2 = 3 blanks, so both help texts start in
    // the same column.
    size_t width = 0;
    for (const CDeclaredOption& declared : options) {
        std::string head;
        for (const std::string& name : declared.names)
            head += (head.empty() ? "" : ", ") + name;
        if (!declared.strValueName.empty())
            head += " " + declared.strValueName;
        width = std::max(width, head.size());
        heads.push_back(head);
    }
    std::string text;
    for (size_t i = 0; i < options.size(); ++i)
        text += "  " + heads[i] + std::string(width - heads[i].size() + 2, ' ') +
                options[i].strHelp + "\n";
    return text;
}

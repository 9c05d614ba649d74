# bash completion for mealwise-cli and mealwise
_mealwise_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local subcommands="food group search find usda show add menu intake weight print rank personal report body export import backup restore help"
    local sub="" word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in -*) ;; *) sub=$word; break ;; esac
    done
    if [[ -z $sub ]]; then
        COMPREPLY=($(compgen -W "$subcommands -h --help --version" -- "$cur"))
        return
    fi
    local options="-h --help --json"
    case $sub in
        food) options+=" --details --energy" ;;
        intake) options+=" --energy" ;;
        show) options+=" --csv --details --energy" ;;
        add) options+=" --measure --in-place" ;;
        find) options+=" --source --top" ;;
        menu) options+=" --calories --seed --in-place" ;;
        print) options+=" -o --output --nutrients --paper --details" ;;
        rank) options+=" --per --top" ;;
        personal) options+=" --servings" ;;
        report) options+=" -o --output --paper --csv --from --to --last --details" ;;
        body) options+=" --fat --csv --from --to --last" ;;
        export) options+=" -o --output --from --to --last --format --energy" ;;
        import) options+=" --dry-run --replace --add --skip" ;;
        backup) options+=" -o --output" ;;
        restore) options+=" --dry-run --replace --skip" ;;
    esac
    case $prev in
        --format) COMPREPLY=($(compgen -W "entries days json" -- "$cur")); return ;;
        --energy) COMPREPLY=($(compgen -W "kcal kj" -- "$cur")); return ;;
        --paper) COMPREPLY=($(compgen -W "letter a4" -- "$cur")); return ;;
        --per) COMPREPLY=($(compgen -W "100g 100kcal portion" -- "$cur")); return ;;
        --source) COMPREPLY=($(compgen -W "all builtin personal usda" -- "$cur")); return ;;
        --measure) return ;;
        -o|--output) COMPREPLY=($(compgen -f -X '!*.pdf' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --calories|--seed|--nutrients|--last|--top|--servings|--fat) return ;;
        --from|--to) COMPREPLY=($(compgen -W "today yesterday" -- "$cur")); return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $sub == body && $prev == body ]]; then
        COMPREPLY=($(compgen -W "weigh water exercise remove goal show" -- "$cur"))
    elif [[ $sub == restore ]]; then
        COMPREPLY=($(compgen -f -X '!*.zip' -- "$cur") $(compgen -d -- "$cur"))
    elif [[ $sub == import ]]; then
        COMPREPLY=($(compgen -f -X '!*.@(json|csv)' -- "$cur") $(compgen -d -- "$cur"))
    elif [[ $sub == @(show|add|menu|print|report) ]]; then
        COMPREPLY=($(compgen -W "today yesterday" -- "$cur") $(compgen -f -X '!*.mw4' -- "$cur") $(compgen -d -- "$cur"))
    fi
}

_mealwise() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "-h --help --version -e" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -X '!*.mw4' -- "$cur") $(compgen -d -- "$cur"))
    fi
}

complete -o filenames -F _mealwise_cli mealwise-cli
complete -o filenames -F _mealwise mealwise
